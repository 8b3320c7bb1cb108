// The base of the panels that a main dialog shows beside its view, one at a time.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "framework/Dialog.h"
#include "ui/views/ImageView.h"

class CPluginMainDlg;
class CPreferencesChildDlg;

// A preference page of a panel's own.
struct ExtraPreferencePage {
    std::wstring name;
    std::function<std::unique_ptr<CPreferencesChildDlg>()> create;
};

// A panel outlives the main dialog: it gets a window when it is first attached, loses it with the dialog,
// and gets another from the next one.
class CPluginChildDlg : public CDialog {
public:
    // Also the panel's control id while it is not attached.
    virtual UINT GetTemplateId() const = 0;

    // Whether a run that this panel started is under way.
    bool IsBusy() const { return m_busy; }
    // Runs the current command with the present options.
    virtual void StartCommand();

    virtual void OnCommandFinished() {}
    virtual void OnCommandAborted() {}
    // Follows either of the two, once the undo step is stored: the next run may start.
    virtual void OnRunConcluded() {}

    // The panel has been attached and shown.
    virtual void OnActivated() {}
    virtual void OnViewModeChanged(EViewMode /*mode*/) {}
    virtual bool OnHelpCommand() { return false; }
    // Asked before the main dialog closes with OK.
    virtual bool CanClose() { return true; }
    virtual void EnableControls(bool /*enable*/) {}

    // Shows the current command's options; called at every attachment and after a preset was loaded.
    virtual void LoadFromParameters() {}
    // Polled every 200 ms: hands the controls' values to the current command. True when one had changed.
    virtual bool StoreToParameters() { return false; }

    virtual std::wstring LoadResString(UINT id) const;
    // Cuts the text to the buffer and answers its length; 0 when there is no such string.
    virtual int LoadResStringW(std::span<wchar_t> buffer, UINT id) const;

    // The templates of the standard preference pages that the panel wants; nothing stands for all of them.
    virtual std::optional<std::vector<UINT>> GetPreferencePageIds() const { return std::nullopt; }
    virtual std::vector<ExtraPreferencePage> GetExtraPreferencePages() const { return {}; }

    // Set by the main dialog before it makes the panel's window, and valid as long as that window.
    CPluginMainDlg* m_pOwner = nullptr;

protected:
    void OnDestroy() override;

    bool m_busy = false;
};
