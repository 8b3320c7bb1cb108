// The main dialog's life, its command and panel, and what follows a run.
#include "ui/dialogs/PluginMainDlg.h"

#include <commctrl.h>

#include "commands/GenericCommand.h"
#include "framework/Resources.h"
#include "platform/ResourceIds.h"
#include "ui/controls/TCButton.h"
#include "ui/panels/PluginChildDlg.h"

CPluginMainDlg::CPluginMainDlg(UINT titleId, UINT toolBarId, UINT templateId, MainDlgServices services)
    : CProcessDlg(templateId, IDC_PROGRESS, IDA_MAIN, titleId),
      m_services(std::move(services)),
      m_toolBarId(toolBarId) {
    m_pHost = m_services.images;
    DeclareSettings();
}

CPluginMainDlg::~CPluginMainDlg() {
    Destroy();
    // Settings that were never loaded are defaults, and must not replace the user's.
    if (m_initDone)
        m_settings.SaveToRegistry();
    if (m_pCommand)
        m_pCommand->Parameters().SaveToRegistry();
}

// ---- Opening and closing

bool CPluginMainDlg::OnInitDialog() {
    CProcessDlg::OnInitDialog();
    m_settings.SetName(GetSettingsKey());
    m_settings.LoadFromRegistry();
    m_images.Open(*m_pHost->GetResultImage());
    if (!CreateWindows()) {
        EndDialog(kFailed);
        return false;
    }

    InitLayout();
    ApplyViewSettings();
    if (m_pPanel) {
        m_pPanel->Show();
        m_pPanel->OnActivated();
    }
    View()->SetZoom(View()->GetFitZoom(), kNoAnchor);

    m_history.Init(m_historyLimits);
    ResetHistory();
    m_initDone = true;
    return true;
}

bool CPluginMainDlg::CreateWindows() {
    return CreateView(IDC_IMAGE_VIEW, MakeView()) && (!m_hasToolBar || CreateToolBar(IDC_TOOLBAR, m_toolBarId)) &&
           CreateGrip() && (!m_pPanel || CreatePanelWindow(*m_pPanel));
}

std::unique_ptr<CImageView> CPluginMainDlg::MakeView() {
    return std::make_unique<CImageView>();
}

void CPluginMainDlg::OnOK() {
    if (m_pPanel && !m_pPanel->CanClose())
        return;
    AwaitRun();
    CProcessDlg::OnOK();
}

// ---- Command and panel

void CPluginMainDlg::SetCurrentCommand(CGenericCommand& command) {
    if (&command == m_pCommand)
        return;
    command.Parameters().SetName(command.GetRegistryKey());

    StopRun();
    if (m_pCommand) {
        m_pCommand->Parameters().SaveToRegistry();
        m_pCommand->InputImage().Clear(); // or it would keep a whole picture alive
    }
    m_pCommand = &command;
    command.Parameters().LoadFromRegistry();
}

bool CPluginMainDlg::AttachPanel(CPluginChildDlg& panel) {
    if (!HasWindow()) {
        m_pPanel = &panel;
        return true;
    }

    if (&panel != m_pPanel) {
        const RECT place = ItemRect(IDC_PANEL);
        CPluginChildDlg* former = std::exchange(m_pPanel, &panel);
        if (!CreatePanelWindow(panel)) {
            m_pPanel = former;
            return false;
        }
        if (former) {
            former->Show(SW_HIDE);
            former->SetId(former->GetTemplateId());
        } else {
            DestroyItem(IDC_PANEL);
        }
        panel.SetId(IDC_PANEL);
        panel.Move(place);
        panel.Show();
        panel.OnActivated();
    }
    panel.LoadFromParameters();
    return true;
}

bool CPluginMainDlg::CreatePanelWindow(CPluginChildDlg& panel) {
    panel.m_pOwner = this;
    if (panel.HasWindow())
        return true;
    if (!panel.Create(panel.GetTemplateId(), Handle()))
        return false;
    // In the tab order a panel comes where its placeholder or the panel before it was, not after the status line.
    if (HWND place = Item(IDC_PANEL); place && place != panel.Handle())
        SetWindowPos(panel.Handle(), place, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    return true;
}

// ---- Runs

bool CPluginMainDlg::RunCommand(EStart start) {
    // A delayed start comes here again when its time is up.
    if (m_pCommand && start == EStart::Now) {
        m_pCommand->AbandonRun();
        m_pCommand->InputImage() = m_images.Input().image;
        m_pCommand->OriginalImage() = *m_pHost->GetOriginalImage();
        m_pCommand->SelectionImage() = *m_pHost->GetSelectionMask();
        if (m_pLastCommand && m_pLastCommand != m_pCommand)
            m_pLastCommand->ReleaseCache();
    }
    return CProcessDlg::RunCommand(start);
}

void CPluginMainDlg::OnCommandFinished() {
    m_images.NoteNewResult();
    m_images.Commit();
    if (m_pPanel)
        m_pPanel->OnCommandFinished();

    if (m_editSettled)
        PushHistoryStep();
    else
        DeferHistoryStep();

    if (m_pLastCommand && m_pLastCommand != m_pCommand)
        m_pLastCommand->OnSuperseded();
    m_pLastCommand = m_pCommand;
    if (m_pPanel)
        m_pPanel->OnRunConcluded();
}

void CPluginMainDlg::OnCommandAborted() {
    m_images.Revert();
    if (m_pPanel) {
        m_pPanel->OnCommandAborted();
        m_pPanel->OnRunConcluded();
    }
}

void CPluginMainDlg::EnableControls(bool enable, std::optional<EViewMode> /*show*/) {
    EnableOk(enable);
}

void CPluginMainDlg::EnableOk(bool enable) {
    if (!enable && View() && (GetFocus() == Item(IDOK) || FocusInDisabledControls()))
        View()->Focus();
    EnableItem(IDOK, enable);
}

// ---- Controls

CTCButton& CPluginMainDlg::AddPictureButton(const PictureButtonSetup& setup) {
    CTCButton& button = *(m_pictureButtons[setup.control] = std::make_unique<CTCButton>());
    button.Attach(*this, setup);
    return button;
}

void CPluginMainDlg::AddSmallButton(UINT control, UINT picture, UINT tooltip) {
    AddPictureButton(
        {.control = control, .picture = picture, .tooltip = tooltip, .style = EPictureButtonStyle::StyleFlat})
        .FitToPicture();
}

CTCButton* CPluginMainDlg::FindPictureButton(UINT control) const {
    const auto found = m_pictureButtons.find(control);
    return found != m_pictureButtons.end() ? found->second.get() : nullptr;
}

void CPluginMainDlg::OnZoomChanged(double zoom) {
    CProcessDlg::OnZoomChanged(zoom);
    SetItemText(IDC_ZOOM_TEXT, FormatZoom(zoom));
}

// ---- Messages

LRESULT CPluginMainDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_MOVE: StorePlacement(); return Default();
        case WM_QUERYENDSESSION: StopRun(); return TRUE;
        default: return CProcessDlg::WindowProc(message, wParam, lParam);
    }
}

bool CPluginMainDlg::OnCommand(UINT id, UINT code) {
    if (id == IDC_PRESET_COMBO && code == CBN_SELCHANGE) {
        OnPresetChosen();
        return true;
    }
    if (code != BN_CLICKED)
        return CProcessDlg::OnCommand(id, code);

    switch (id) {
        case IDOK: OnOK(); return true; // also during a run, when its button is disabled
        case IDC_PRESET_SAVE: OnPresetSave(); return true;
        case IDC_PRESET_DELETE: OnPresetDelete(); return true;
        case IDC_PREFERENCES: ShowPreferences(); return true;
        case ID_VIEW_HELP:
            if (m_pPanel)
                m_pPanel->OnHelpCommand();
            return true;
        default: return CProcessDlg::OnCommand(id, code);
    }
}

bool CPluginMainDlg::OnNotify(NMHDR& header, LRESULT& result) {
    if (header.code != TTN_GETDISPINFOA && header.code != TTN_GETDISPINFOW)
        return CProcessDlg::OnNotify(header, result);
    result = 0;
    return OnToolTipText(header);
}

// A control's tooltip is the string with the control's id, as the panel loads it.
bool CPluginMainDlg::OnToolTipText(NMHDR& header) {
    auto* narrow = header.code == TTN_GETDISPINFOA ? reinterpret_cast<NMTTDISPINFOA*>(&header) : nullptr;
    auto* wide = narrow ? nullptr : reinterpret_cast<NMTTDISPINFOW*>(&header);
    const bool byWindow = ((narrow ? narrow->uFlags : wide->uFlags) & TTF_IDISHWND) != 0;
    const auto id = static_cast<UINT>(byWindow ? GetDlgCtrlID(reinterpret_cast<HWND>(header.idFrom)) : header.idFrom);
    if (id == 0)
        return false;

    decltype(NMTTDISPINFOW::szText) text = {};
    const int length = m_pPanel ? m_pPanel->LoadResStringW(text, id) : 0;
    if (wide) {
        std::ranges::copy(text, wide->szText);
    } else {
        std::ranges::fill(narrow->szText, '\0');
        WideCharToMultiByte(CP_ACP, 0, text, length, narrow->szText, sizeof narrow->szText - 1, nullptr, nullptr);
    }
    SetWindowPos(header.hwndFrom, HWND_TOP, 0, 0, 0, 0, SWP_NOACTIVATE | SWP_NOSIZE | SWP_NOMOVE | SWP_NOOWNERZORDER);
    return true;
}
