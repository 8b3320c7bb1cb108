// The main dialog of a tool plug-in: the current command and its panel, the working image, the undo history,
// the settings, the layout, and the preset and preference controls. Each concern has its own source file.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "commands/ParameterSet.h"
#include "ui/controls/ResizableGrip.h"
#include "ui/dialogs/HistoryBuffer.h"
#include "ui/dialogs/MainDlgServices.h"
#include "ui/dialogs/ProcessDlg.h"
#include "ui/dialogs/WorkingImages.h"

class CPluginChildDlg;
class CTCButton;
struct PictureButtonSetup;

class CPluginMainDlg : public CProcessDlg, public CResizableGrip {
public:
    CPluginMainDlg(UINT titleId, UINT toolBarId, UINT templateId, MainDlgServices services);
    // Saves the settings and the current command's options.
    ~CPluginMainDlg() override;

    const MainDlgServices& Services() const { return m_services; }

    // ---- Command and panel

    // Saves the options of the command that was current, and loads those of the new one.
    void SetCurrentCommand(CGenericCommand& command);
    // False, and the former panel stays, when the new one's window cannot be made.
    bool AttachPanel(CPluginChildDlg& panel);
    CPluginChildDlg* Panel() const { return m_pPanel; }

    bool RunCommand(EStart start) override;
    // `show` is the view mode that suits what has just happened, for overrides.
    virtual void EnableControls(bool enable, std::optional<EViewMode> show);
    // Just the OK button, which is all that a run disables.
    void EnableOk(bool enable);

    // ---- Images

    CWorkingImages& Images() { return m_images; }
    // The result becomes the input of the next run. Should that run fail, the former input comes back.
    void AdoptResultAsInput() { m_images.AdoptResult(); }
    // Readies an image for painting (see MakePrivate). When memory is short, old undo steps make room.
    bool MakeWritable(CBandedImage& image);

    // ---- History

    // Runs that finish between these two calls give one undo step, not one for each value of a numeric field.
    void BeginParameterEdit() { m_editSettled = false; }
    void EndParameterEdit();

    const CHistoryBuffer& History() const { return m_history; }
    uint64_t HistoryBytes() const { return m_historyBytes; }
    bool CanStepBack() const { return m_deferredStep || m_history.CountBack() > 0; }
    bool CanStepForward() const { return m_history.CountForward() > 0; }
    // Stores the result as the current command's work. Without memory for it, no step is stored.
    void PushHistoryStep();
    // Starts again with just the base step.
    void ResetHistory();
    // Both answer the step gone to, or null when there is none. They restore its result image and marks,
    // except the base step's, which has none.
    const HistoryStep* StepHistoryBack();
    const HistoryStep* StepHistoryForward();

    // ---- Settings

    CParameterSet& Settings() { return m_settings; }
    // The size and centred place of a window that the registry knows nothing of. Before DoModal.
    void SetDefaultPlacement(SIZE size);

    void OnZoomChanged(double zoom) override;
    CWindow& GetGripOwner() override { return *this; }

    // The creator sets these before DoModal.
    bool m_showPresets = true;
    bool m_historyEnabled = false;
    HistoryLimits m_historyLimits;

protected:
    virtual std::unique_ptr<CImageView> MakeView();
    // Whether the focus is on a control, other than OK, that a run is about to disable.
    virtual bool FocusInDisabledControls() const { return false; }
    // The registry key of the settings.
    virtual std::string GetSettingsKey() const;
    virtual void ApplyViewSettings();
    virtual void ShowPreferences();
    virtual void OnPreferencesChanged() {}
    // Where the panel begins while the preset controls are hidden.
    virtual int GetPanelTop() const;

    // Takes over a control. One whose picture is missing stays a plain button.
    CTCButton& AddPictureButton(const PictureButtonSetup& setup);
    // Null for a control that is no picture button.
    CTCButton* FindPictureButton(UINT control) const;

    // The layout moves controls relative to where they were recorded. False when there is no such control.
    bool RecordAnchor(UINT id);
    void RecordAnchorOf(UINT id, HWND window);
    void MoveAnchored(UINT id, SIZE offset, SIZE growth = {});

    void OnCommandFinished() override;
    void OnCommandAborted() override;
    bool ReclaimMemory() override;
    SIZE GetMinTrackSize() const override;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool OnInitDialog() override;
    bool OnCommand(UINT id, UINT code) override;
    bool OnNotify(NMHDR& header, LRESULT& result) override;
    void OnSize(UINT type, int width, int height) override;
    void OnOK() override;

    static constexpr uint32_t kStandardChecker1 = 0xFFFFFF;
    static constexpr uint32_t kStandardChecker2 = 0xC3CDD0;

    bool m_hasToolBar = true;

private:
    using StepPtr = CHistoryBuffer::StepPtr;

    bool CreateWindows();
    bool CreatePanelWindow(CPluginChildDlg& panel);
    void AddSmallButton(UINT control, UINT picture, UINT tooltip = 0);
    bool OnToolTipText(NMHDR& header);

    void DeferHistoryStep();
    StepPtr TryMakeHistoryStep();
    void StoreDeferredStep();
    const HistoryStep* ShowHistoryStep(const HistoryStep* step);
    void DropRedoSteps();
    void FreeHistoryEntry(StepPtr step);
    void FreeHistory();

    void DeclareSettings();
    void InitLayout();
    SIZE PlacePanel();
    void RestorePlacement();
    void StorePlacement();

    void InitPresetControls();
    void FillPresetCombo();
    void OnPresetSave();
    void OnPresetDelete();
    void OnPresetChosen();

    MainDlgServices m_services;
    UINT m_toolBarId;
    bool m_initDone = false;

    // Neither is owned. The last command is the one whose run finished last.
    CPluginChildDlg* m_pPanel = nullptr;
    CGenericCommand* m_pLastCommand = nullptr;
    CWorkingImages m_images;

    CHistoryBuffer m_history;
    // Of every step, the deferred one too.
    uint64_t m_historyBytes = 0;
    StepPtr m_deferredStep;
    bool m_editSettled = true;

    CParameterSet m_settings;
    SIZE m_defaultSize = {};
    SIZE m_minSize = {};
    std::map<UINT, RECT> m_anchors;

    std::map<UINT, std::unique_ptr<CTCButton>> m_pictureButtons;
    CComboBox m_presetCombo;
};
