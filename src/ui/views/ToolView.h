// The image view with the user's tools on it. ToolView.cpp has the tools, commands and history steps,
// ToolViewMouse.cpp the drags, and ToolViewMarks.cpp the marks and the brush.
#pragma once

#include <memory>

#include "commands/ToolCommand.h"
#include "ui/views/ImageView.h"
#include "ui/views/Strokes.h"

class CBrushAlpha;
class CBrushToolMainDlg;
class CControlsDlg;
struct ToolBinding;

class CToolView : public CImageView {
public:
    explicit CToolView(CBrushToolMainDlg& dialog);

    void OnInitialUpdate() override;

    // ---- Tools and commands. Only zooming and Start over act during a run.

    EToolCommand Tool() const { return m_tool; }
    int GetCurrentTool() const override { return static_cast<int>(m_tool); }
    void ExecuteToolCommand(int id) override;
    bool IsToolCommandEnabled(int id) const override;
    void HistoryBack() override;
    void HistoryForward() override;

    uint64_t SaveSnapshotData(HistoryStep& step) override;
    uint64_t ReleaseSnapshotData(HistoryStep& step) override;
    void RestoreSnapshotData(const HistoryStep& step) override;

    // What is drawn over the picture now.
    const ViewMarks& Marks() const { return m_marks; }

    // ---- For the attached panel

    void SetPanel(CControlsDlg& panel) { m_panel = &panel; }
    // The least distance between two stamps of the Eraser, in screen pixels.
    void SetBrushStep(int step) { m_stampSpacingSq = step * step; }

    // Readies the working image and the marks for a run of the current tool.
    void PrepareRun();
    // The marks as they were when the latest run started. The user draws on while the worker has these.
    ViewMarks& RunMarks() { return m_runMarks; }
    // The strokes that Delete Marks has baked; null when there are none. Only workers touch its pixels.
    CBandedImage* MarkImage() const { return m_markImage.get(); }
    // The strokes have been baked: into `newImage`, or into the mark image when that is null.
    void TakeBakedMarks(std::unique_ptr<CBandedImage> newImage);
    // The result is now the current tool's. Answers the tool whose result it was before.
    EToolCommand NoteToolApplied();
    // Once Delete Marks has run, chooses `tool` again, or else the one that the user had before.
    void ReturnFromDeleteMarks(EToolCommand tool);

protected:
    bool OnCommand(UINT id, UINT code) override;
    bool OnUpdateCommandUI(CCommandUI& ui) override;
    void OnTimer(UINT_PTR id) override;
    void OnDestroy() override;
    void OnDraw(HDC dc) override;

    bool OnSetCursor(HWND window, UINT hitTest) override;
    void OnLButtonDown(UINT keys, POINT point) override { BeginDrag(EButton::Left, keys, point); }
    void OnRButtonDown(UINT keys, POINT point) override { BeginDrag(EButton::Right, keys, point); }
    void OnMouseMove(UINT keys, POINT point) override;
    void OnLButtonUp(UINT /*keys*/, POINT point) override { OnButtonUp(EButton::Left, point); }
    void OnRButtonUp(UINT /*keys*/, POINT point) override { OnButtonUp(EButton::Right, point); }
    void OnCaptureChanged(HWND next) override;
    void OnMouseWheel(UINT keys, int delta, POINT screenPoint) override;

private:
    enum class EButton { None, Left, Right };
    enum class EMarkSide { Background, Foreground };

    static constexpr UINT_PTR kOutlineTimer = 1;
    static constexpr UINT_PTR kEditTimer = 2;
    static constexpr UINT kTimerPeriod = 200; // ms

    bool IsBusy() const;
    bool IsMarkerTool() const;
    bool IsBrushTool() const;

    bool MakeIdle();
    bool SetActiveTool(EToolCommand tool);
    bool AttachTool();
    const ToolBinding* FindBinding() const;
    void LeaveTool();
    void OnDeleteMarks();
    void OnStartOver();
    void ResetImages();
    void AdoptResult();
    void ContinueFrom(const HistoryStep* step);
    void OnEditTimer();
    void PollOptions();
    void PollCtrlKey();

    void BeginDrag(EButton button, UINT keys, POINT point);
    void BeginMarkerDrag(UINT keys, POINT point);
    void BeginSeedDrag(POINT point);
    void BeginEraserDrag(POINT point);
    void BeginDefringeDrag(POINT point);
    void MarkAt(UINT keys, POINT point);
    void OnButtonUp(EButton button, POINT point);
    void EndDrag();
    void EndMarkerDrag(EButton button);
    void EndSeedDrag(EButton button);
    void EndEraserDrag();
    void EndDefringeDrag();
    void AskRunToStop();
    EMarkSide MarkerSide(bool swapped) const;
    static EMarkSide SeedSide(EButton button);
    void SetMarkerCursor(EMarkSide side) const;

    MarkPointList& ListOf(EMarkSide side) { return side == EMarkSide::Background ? m_marks.back : m_marks.fore; }
    void AddStrokePoint(EMarkSide side, POINT client);
    void EndStrokes();
    void ClearStrokes();
    void EraseMarksNear(POINT client);
    void DrawMarks(HDC dc, const MarkPointList& list, COLORREF color) const;
    int MarkWidth() const;

    const CBrushAlpha* Brush() const;
    void ApplyBrushAt(POINT client, bool checkSpacing);
    void Stamp(const CBrushAlpha& brush, POINT centre);
    void MoveOutline(POINT client);
    void OnOutlineTimer();
    void InvalidateAround(POINT client, double reach) const;

    void EnsureAnnotation();
    void HideAnnotation();
    void DropAnnotation();
    void ReleaseAnnotationForTool();
    void ReleaseAnnotationIfDefringe(EToolCommand tool);

    CBrushToolMainDlg& m_dialog;
    CControlsDlg* m_panel = nullptr;

    EToolCommand m_tool = EToolCommand::ForegroundMarker;
    EToolCommand m_toolBeforeDeleteMarks = EToolCommand::ForegroundMarker;
    // Another run of this tool replaces its result; a run of any other builds on it. None at first.
    EToolCommand m_lastAppliedTool = EToolCommand::None;
    // The last poll found an option changed.
    bool m_optionsChanged = false;
    // Ctrl is held: the markers change sides.
    bool m_ctrlSwap = false;

    ViewMarks m_marks;
    ViewMarks m_runMarks;
    std::unique_ptr<CBandedImage> m_markImage;

    // The points are in client coordinates.
    EButton m_buttonDown = EButton::None;
    POINT m_dragPoint = {};
    POINT m_lastStamp = {-1, -1};
    POINT m_lastBrushPoint = {};
    int m_stampSpacingSq = 100;
    bool m_cursorInside = false;
    POINT m_cursorPos = {};

    UniqueCursor m_cursorZoom;
    UniqueCursor m_cursorPan;
    UniqueCursor m_cursorBack;
    UniqueCursor m_cursorFore;
    UniqueCursor m_cursorWand;
    UniqueCursor m_cursorErase;
};
