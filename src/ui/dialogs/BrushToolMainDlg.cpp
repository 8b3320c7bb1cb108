// The product's main window: its buttons and their commands.
#include "ui/dialogs/BrushToolMainDlg.h"

#include <algorithm>

#include "commands/GenericCommand.h"
#include "framework/CommandUI.h"
#include "framework/Resources.h"
#include "platform/Com.h"
#include "platform/ResourceIds.h"
#include "ui/controls/StaticWithTooltip.h"
#include "ui/controls/TCButton.h"
#include "ui/panels/ControlsDlg.h"
#include "ui/views/ToolView.h"

namespace {

constexpr PictureButtonSetup Flat(UINT control, UINT picture, UINT tooltip) {
    return {control, picture, 0, tooltip, EPictureButtonStyle::StyleFlat};
}

constexpr PictureButtonSetup Frameless(UINT control, UINT picture, UINT pressedPicture, UINT tooltip,
                                       UINT caption = 0) {
    return {control, picture, pressedPicture, tooltip, EPictureButtonStyle::StylePictureOnly, caption};
}

constexpr PictureButtonSetup kButtons[] = {
    Frameless(IDC_HISTORY_BACK, IDP_HISTORY_BACK, IDP_HISTORY_BACK_PRESSED, IDS_TIP_HISTORY_BACK),
    Frameless(IDC_HISTORY_FORWARD, IDP_HISTORY_FORWARD, IDP_HISTORY_FORWARD_PRESSED, IDS_TIP_HISTORY_FORWARD),
    Frameless(IDOK, IDP_OK, IDP_OK_PRESSED, IDS_TIP_OK, IDS_CAPTION_OK),
    Frameless(IDCANCEL, IDP_CANCEL, IDP_CANCEL_PRESSED, IDS_TIP_CANCEL, IDS_CAPTION_CANCEL),
    Frameless(ID_VIEW_HELP, IDP_HELP, IDP_HELP_PRESSED, IDS_TIP_HELP, IDS_CAPTION_HELP),
    Flat(IDC_VIEW_RESULT, IDP_VIEW_RESULT, IDS_TIP_VIEW_RESULT),
    Flat(IDC_VIEW_ORIGINAL, IDP_VIEW_ORIGINAL, IDS_TIP_VIEW_ORIGINAL),
    Flat(IDC_VIEW_MASK, IDP_VIEW_MASK, IDS_TIP_VIEW_MASK),
    Flat(IDC_VIEW_MATTE, IDP_VIEW_MATTE, IDS_TIP_VIEW_MATTE),
};

struct ToolButton {
    EToolCommand command;
    PictureButtonSetup setup;
};

using enum EToolCommand;

constexpr ToolButton kToolButtons[] = {
    {ZoomTool, Flat(IDC_TOOL_ZOOM, IDP_TOOL_ZOOM, IDS_TIP_TOOL_ZOOM)},
    {PanTool, Flat(IDC_TOOL_PAN, IDP_TOOL_PAN, IDS_TIP_TOOL_PAN)},
    {Eraser, Flat(IDC_TOOL_ERASER, IDP_TOOL_ERASER, IDS_TIP_TOOL_ERASER)},
    {ForegroundMarker, Flat(IDC_TOOL_FOREGROUND_MARKER, IDP_TOOL_FOREGROUND_MARKER, IDS_TIP_TOOL_FOREGROUND_MARKER)},
    {BackgroundMarker, Flat(IDC_TOOL_BACKGROUND_MARKER, IDP_TOOL_BACKGROUND_MARKER, IDS_TIP_TOOL_BACKGROUND_MARKER)},
    {Defringe, Flat(IDC_TOOL_DEFRINGE, IDP_TOOL_DEFRINGE, IDS_TIP_TOOL_DEFRINGE)},
    {DeleteMarks, Flat(IDC_DELETE_MARKS, IDP_DELETE_MARKS, IDS_TIP_DELETE_MARKS)},
    {StartOver, Flat(IDC_START_OVER, IDP_START_OVER, IDS_TIP_START_OVER)},
    {MagicWand, Flat(IDC_TOOL_MAGIC_WAND, IDP_TOOL_MAGIC_WAND, IDS_TIP_TOOL_MAGIC_WAND)},
    {MagicFill, Flat(IDC_TOOL_MAGIC_FILL, IDP_TOOL_MAGIC_FILL, IDS_TIP_TOOL_MAGIC_FILL)},
    {RefineMask, Flat(IDC_TOOL_REFINE_MASK, IDP_TOOL_REFINE_MASK, IDS_TIP_TOOL_REFINE_MASK)},
};

// These keep their distance to the right edge, like the base's OK, Cancel and panel.
constexpr UINT kRightColumn[] = {
    IDC_COLUMN_LABEL1,    IDC_VIEW_LIST,    IDC_MATTE_LIST,      IDC_VIEW_LIST_LABEL,
    IDC_MATTE_LIST_LABEL, IDC_HISTORY_BACK, IDC_HISTORY_FORWARD, IDC_VIEW_ORIGINAL,
    IDC_VIEW_RESULT,      IDC_VIEW_MASK,    IDC_VIEW_MATTE,
};

const ToolButton* FindToolButton(UINT control) {
    const auto* found =
        std::ranges::find(kToolButtons, control, [](const ToolButton& tool) { return tool.setup.control; });
    return found != std::end(kToolButtons) ? found : nullptr;
}

} // namespace

CBrushToolMainDlg::CBrushToolMainDlg(const MainDlgServices& services)
    : CPhotoToolMainDlg(IDS_PRODUCT_TITLE, IDR_TOOLBAR, IDD_MAIN, services),
      m_hintLine(std::make_unique<CStaticWithTooltip>()) {
    m_hasToolBar = false;
    m_showPresets = false;
    m_historyEnabled = true;
    SetCurrentCommand(*services.tools.deleteMarks.command);
    AttachPanel(*services.tools.genericPanel);
}

CBrushToolMainDlg::~CBrushToolMainDlg() {
    Destroy();
    for (CGenericCommand* command : Services().tools.Commands())
        command->StartFresh();
}

bool CBrushToolMainDlg::OnInitDialog() {
    const CComScope com; // or each button's picture would start COM, and load the decoder, anew
    for (const UINT id : kRightColumn)
        RecordAnchor(id);
    for (const PictureButtonSetup& setup : kButtons)
        AddPictureButton(setup);
    for (const ToolButton& tool : kToolButtons)
        AddPictureButton(tool.setup).m_toggle = true;
    InitViewControls();
    m_hintLine->SubclassDlgItem(IDC_HINT_TEXT, *this);

    const bool opened = CPhotoToolMainDlg::OnInitDialog();
    SetItemText(IDC_HINT_TEXT, LoadResourceString(IDS_HINT_FOREGROUND_MARKER));
    return opened;
}

std::unique_ptr<CImageView> CBrushToolMainDlg::MakeView() {
    return std::make_unique<CToolView>(*this);
}

std::string CBrushToolMainDlg::GetSettingsKey() const {
    return std::string(kProductSetName);
}

bool CBrushToolMainDlg::ShowHelp() {
    if (Services().showHelp)
        Services().showHelp(Handle());
    return true;
}

bool CBrushToolMainDlg::FocusInDisabledControls() const {
    return GetFocus() == Item(IDC_HISTORY_BACK) || GetFocus() == Item(IDC_HISTORY_FORWARD);
}

void CBrushToolMainDlg::OnSize(UINT type, int width, int height) {
    for (const UINT id : kRightColumn)
        MoveAnchored(id, {width - m_refSize.cx, 0});
    CPhotoToolMainDlg::OnSize(type, width, height);
    if (m_colorPopup.IsVisible())
        m_colorPopup.DropDown();
}

bool CBrushToolMainDlg::OnCommand(UINT id, UINT code) {
    if (id == IDC_VIEW_LIST && code == LBN_SELCHANGE)
        OnViewListChange();
    else if (id == IDC_MATTE_LIST && code == LBN_SELCHANGE)
        OnMatteListChange();
    else if (code != BN_CLICKED || !OnButton(id))
        return CPhotoToolMainDlg::OnCommand(id, code);
    return true;
}

bool CBrushToolMainDlg::OnButton(UINT id) {
    if (const ToolButton* tool = FindToolButton(id)) {
        View()->ExecuteToolCommand(static_cast<int>(tool->command));
        return true;
    }
    switch (id) {
        case IDC_HISTORY_BACK: View()->HistoryBack(); return true;
        case IDC_HISTORY_FORWARD: View()->HistoryForward(); return true;
        case IDC_VIEW_ORIGINAL: OnViewOriginal(); return true;
        case IDC_VIEW_RESULT: OnViewResult(); return true;
        case IDC_VIEW_MASK: OnViewMask(); return true;
        case IDC_VIEW_MATTE: OnMatteButton(); return true;
        case ID_VIEW_HELP: return ShowHelp();
        default: return false;
    }
}

bool CBrushToolMainDlg::OnUpdateCommandUI(CCommandUI& ui) {
    if (!View())
        return false;
    const bool idle = !Panel()->IsBusy();

    if (const ToolButton* tool = FindToolButton(ui.Id())) {
        const int command = static_cast<int>(tool->command);
        const bool acts = tool->command == DeleteMarks || tool->command == StartOver;
        ui.SetCheck(View()->GetCurrentTool() == command);
        ui.Enable(acts ? View()->IsToolCommandEnabled(command) : idle);
        return true;
    }
    switch (ui.Id()) {
        case IDC_HISTORY_BACK:
        case IDC_HISTORY_LABEL: ui.Enable(idle && CanStepBack()); return true;
        case IDC_HISTORY_FORWARD: ui.Enable(idle && CanStepForward()); return true;
        default: return CPhotoToolMainDlg::OnUpdateCommandUI(ui);
    }
}
