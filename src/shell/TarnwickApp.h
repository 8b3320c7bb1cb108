// Veltrace's application object. It owns the tools' commands and panels for as long as the module is loaded.
#pragma once

#include "shell/PluginApp.h"
#include "tools/defringe/CmdDefringe.h"
#include "tools/deletemarks/CmdDelMark.h"
#include "tools/eraser/CmdAlpha.h"
#include "tools/magicfill/CmdFisher.h"
#include "tools/magicwand/CmdMasking.h"
#include "tools/refinemask/CmdCleanup.h"
#include "ui/dialogs/MainDlgServices.h"
#include "ui/panels/ControlsAlphaDlg.h"
#include "ui/panels/ControlsCleanupDlg.h"
#include "ui/panels/ControlsDefringeDlg.h"
#include "ui/panels/ControlsDelMarkDlg.h"
#include "ui/panels/ControlsFisherDlg.h"
#include "ui/panels/ControlsMaskingDlg.h"

class CTarnwickApp : public CPluginApp {
public:
    explicit CTarnwickApp(const std::wstring& pluginFolder);

protected:
    // RGB of either depth with transparency. Anything else is refused with a message.
    bool IsModeSupported(const FilterRecord& record) override;
    bool RunFilterDialog() override;

private:
    // Runs the work with a language module loaded, and frees that afterwards. False when there is none.
    bool WithLanguageModule(const std::function<bool()>& work);
    MainDlgServices MakeServices();

    CControlsDlg m_genericPanel;
    CControlsMaskingDlg m_maskingPanel;
    CControlsFisherDlg m_fisherPanel;
    CControlsDefringeDlg m_defringePanel;
    CControlsAlphaDlg m_alphaPanel;
    CControlsCleanupDlg m_cleanupPanel;
    CControlsDelMarkDlg m_delMarkPanel;

    CCmdMasking m_maskingCommand;
    CCmdDefringe m_defringeCommand;
    CCmdAlpha m_alphaCommand;
    CCmdFisher m_fisherCommand;
    CCmdCleanup m_cleanupCommand;
    CCmdDelMark m_delMarkCommand;
};
