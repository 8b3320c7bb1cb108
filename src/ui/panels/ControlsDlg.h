// The base of the tool panels: it turns Apply into a run and back, lends the view's marks to the command,
// and shows the tool's hint. By itself it is the panel of the tools that have no options.
#pragma once

#include "ui/panels/PluginChildDlg.h"

class CBrushAlpha;
class CParameterSet;
class CToolView;

// Sent to the attached panel when the user has chosen a tool.
inline constexpr UINT WM_UPDATETOOLHINT = WM_USER + 1;

// A tool panel's OnInitDialog calls this class's first, and its OnCommand passes on what it does not handle.
class CControlsDlg : public CPluginChildDlg {
public:
    UINT GetTemplateId() const override;

    // Stops a run that is under way first.
    void StartCommand() override;
    // Also drops a run that was requested to follow.
    void StopCommand();
    // Starts a run now, or as soon as the one under way has ended.
    void RequestRun();

    // For the panels of the brush tools. The view calls the first when the tool is chosen, and borrows the second.
    virtual void EnsureBrush() {}
    virtual const CBrushAlpha* GetBrush() const { return nullptr; }

    void OnCommandFinished() override;
    void OnCommandAborted() override;
    void OnRunConcluded() override;
    void OnActivated() override;
    // The reset button.
    void EnableControls(bool enable) override;

protected:
    // Before every run: hands the view's marks to the command, usually by calling BindMarks.
    virtual void BindViewMarks() {}
    // After a run that finished: takes marks that the command made into the view.
    virtual void TakeResultMarks() {}
    virtual void ShowToolHint() {}

    // Points each of the mark parameters that the current command declares at what the view lends to a run.
    void BindMarks();
    // Puts a string into the main dialog's hint line.
    void ShowHint(UINT stringId) const;
    // The current command's.
    CParameterSet& Parameters() const;
    CToolView& View() const;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool OnInitDialog() override;
    bool OnCommand(UINT id, UINT code) override;
    void OnDestroy() override;

private:
    void OnApplyButton();
    void OnUpdateToolHint();
    void SetBusy(bool busy);

    bool m_restartRequested = false;
};
