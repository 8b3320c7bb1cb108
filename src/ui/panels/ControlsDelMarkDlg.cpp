#include "ui/panels/ControlsDelMarkDlg.h"

#include "platform/ResourceIds.h"
#include "tools/deletemarks/CmdDelMark.h"
#include "ui/dialogs/PluginMainDlg.h"
#include "ui/views/ToolView.h"

UINT CControlsDelMarkDlg::GetTemplateId() const {
    return IDD_PANEL_DELETE_MARKS;
}

void CControlsDelMarkDlg::TakeResultMarks() {
    View().TakeBakedMarks(dynamic_cast<CCmdDelMark&>(*m_pOwner->Command()).TakeNewMarkImage());
}
