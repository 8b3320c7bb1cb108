// The main dialog's settings, its place on the screen, and how its controls follow its size.
#include <algorithm>

#include "commands/GenericCommand.h"
#include "framework/Screen.h"
#include "platform/ResourceIds.h"
#include "ui/dialogs/PluginMainDlg.h"
#include "ui/panels/PluginChildDlg.h"

namespace {

constexpr SIZE kDefaultSize = {800, 600};

// Which share of a change in the dialog's width (cx) and height (cy) moves a control, and which enlarges it.
struct AnchorRule {
    UINT id;
    SIZE moves;
    SIZE grows;
};

constexpr SIZE kFixed = {0, 0};
constexpr SIZE kWithWidth = {1, 0};
constexpr SIZE kWithHeight = {0, 1};
constexpr SIZE kWithBoth = {1, 1};

constexpr AnchorRule kAnchorRules[] = {
    {IDC_IMAGE_VIEW, kFixed, kWithBoth},
    {IDC_ZOOM_TEXT, kWithHeight, kFixed},
    {IDC_PROGRESS, kWithHeight, kFixed},
    {IDC_HINT_TEXT, kWithHeight, kWithWidth},
    {IDOK, kWithWidth, kFixed},
    {IDCANCEL, kWithWidth, kFixed},
    {ID_VIEW_HELP, kWithWidth, kFixed},
    {IDC_PRESET_LABEL, kWithWidth, kFixed},
    {IDC_COLUMN_LABEL2, kWithWidth, kFixed},
    {IDC_PRESET_COMBO, kWithWidth, kFixed},
    {IDC_PRESET_SAVE, kWithWidth, kFixed},
    {IDC_PRESET_DELETE, kWithWidth, kFixed},
    {IDC_PREFERENCES, kWithHeight, kFixed},
    {IDC_PANEL, kWithWidth, kFixed},
};

SIZE SizeOf(const RECT& rect) {
    return {rect.right - rect.left, rect.bottom - rect.top};
}

SIZE Larger(SIZE a, SIZE b) {
    return {std::max(a.cx, b.cx), std::max(a.cy, b.cy)};
}

} // namespace

// ---- Settings

void CPluginMainDlg::DeclareSettings() {
    constexpr uint32_t kMaxColor = 0xFFFFFF;
    SetDefaultPlacement(kDefaultSize);
    m_settings.AddColor(EParameterId::CheckerMatte1, 0, kMaxColor, kStandardChecker1);
    m_settings.AddColor(EParameterId::CheckerMatte2, 0, kMaxColor, kStandardChecker2);
    m_settings.AddColor(EParameterId::SelectionMatte, 0, UINT32_MAX, 0x800000FF);
    m_settings.AddInteger(EParameterId::CheckerSize, 4, 32, 16);
    m_settings.AddInteger(EParameterId::Language, 0, UINT16_MAX, MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US));
    m_settings.AddColor(EParameterId::CustomMatteColor, 0, kMaxColor, 0x8CA05A);
}

void CPluginMainDlg::SetDefaultPlacement(SIZE size) {
    m_defaultSize = size;
    RECT workArea = {};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &workArea, 0);
    const SIZE room = SizeOf(workArea);

    const auto declare = [this](EParameterId id, int limit, int value) {
        m_settings.AddInteger(id, 0, limit, std::clamp(value, 0, limit));
    };
    declare(EParameterId::DialogPlacementLeft, room.cx, (room.cx - size.cx) / 2);
    declare(EParameterId::DialogPlacementTop, room.cy, (room.cy - size.cy) / 2);
    declare(EParameterId::DialogWidth, room.cx, size.cx);
    declare(EParameterId::DialogHeight, room.cy, size.cy);
}

std::string CPluginMainDlg::GetSettingsKey() const {
    return m_pCommand ? m_pCommand->GetRegistryKey() : std::string(kProductSetName);
}

void CPluginMainDlg::ApplyViewSettings() {
    CImageView& view = *View();
    view.m_checkerSize = m_settings.GetInt(EParameterId::CheckerSize);
    view.m_selectionColor = m_settings.GetColor(EParameterId::SelectionMatte);
    view.m_checkerColor1 = m_settings.GetColor(EParameterId::CheckerMatte1);
    view.m_checkerColor2 = m_settings.GetColor(EParameterId::CheckerMatte2);
}

// ---- The first layout

void CPluginMainDlg::InitLayout() {
    AddSmallButton(IDC_PREFERENCES, IDP_PREFERENCES, IDS_TIP_PREFERENCES);
    const SIZE client = ClientSize();
    const SIZE needed = m_pPanel ? PlacePanel() : client;
    InitPresetControls();

    m_refSize = {needed.cx, client.cy};
    const SIZE window = SizeOf(WindowRect());
    const SIZE neededWindow = {needed.cx + window.cx - client.cx, needed.cy + window.cy - client.cy};
    m_minSize = Larger(m_defaultSize, neededWindow);

    for (const AnchorRule& rule : kAnchorRules)
        RecordAnchor(rule.id);
    RestorePlacement();
}

// Puts the panel in its placeholder's place, and answers the client size that keeps the margins around it.
SIZE CPluginMainDlg::PlacePanel() {
    RECT place = ItemRect(IDC_PANEL);
    if (!m_showPresets)
        place.top = GetPanelTop();
    DestroyItem(IDC_PANEL);
    m_pPanel->SetId(IDC_PANEL);

    const SIZE room = SizeOf(place);
    const SIZE size = Larger(m_pPanel->ClientSize(), room);
    m_pPanel->Move({place.left, place.top, place.left + size.cx, place.top + size.cy});
    const SIZE client = ClientSize();
    return {client.cx + size.cx - room.cx, client.cy + size.cy - room.cy};
}

int CPluginMainDlg::GetPanelTop() const {
    return ItemRect(Item(IDC_PRESET_LABEL) ? IDC_PRESET_LABEL : IDC_PANEL).top;
}

// ---- The place on the screen

void CPluginMainDlg::RestorePlacement() {
    const SIZE stored = {m_settings.GetInt(EParameterId::DialogWidth), m_settings.GetInt(EParameterId::DialogHeight)};
    const SIZE expected = Larger(stored, m_defaultSize);
    const SIZE size = Larger(expected, m_minSize);
    // At a high DPI the controls need more than the default size, and the window grows around its centre.
    const int left = m_settings.GetInt(EParameterId::DialogPlacementLeft) - (size.cx - expected.cx) / 2;
    const int top = m_settings.GetInt(EParameterId::DialogPlacementTop) - (size.cy - expected.cy) / 2;
    const RECT window = {left, top, left + size.cx, top + size.cy};
    Move(MovedInto(WorkAreaNear(window), window));
}

// The window's own rectangle, so that it comes back exactly as it was, whatever its frame.
void CPluginMainDlg::StorePlacement() {
    if (IsIconic(Handle()) || m_minSize.cx == 0)
        return;
    const RECT window = WindowRect();
    m_settings.SetInt(EParameterId::DialogWidth, window.right - window.left);
    m_settings.SetInt(EParameterId::DialogHeight, window.bottom - window.top);
    if (m_initDone) {
        m_settings.SetInt(EParameterId::DialogPlacementLeft, window.left);
        m_settings.SetInt(EParameterId::DialogPlacementTop, window.top);
    }
}

SIZE CPluginMainDlg::GetMinTrackSize() const {
    return Larger(m_refSize, m_minSize);
}

// ---- Resizing

void CPluginMainDlg::OnSize(UINT /*type*/, int width, int height) {
    UpdateGripPosition();
    const SIZE change = {width - m_refSize.cx, height - m_refSize.cy};
    const auto shareOfChange = [change](SIZE share) { return SIZE{share.cx * change.cx, share.cy * change.cy}; };
    for (const AnchorRule& rule : kAnchorRules)
        MoveAnchored(rule.id, shareOfChange(rule.moves), shareOfChange(rule.grows));
    StorePlacement();
    Invalidate();
}

bool CPluginMainDlg::RecordAnchor(UINT id) {
    RecordAnchorOf(id, Item(id));
    return Item(id) != nullptr;
}

void CPluginMainDlg::RecordAnchorOf(UINT id, HWND window) {
    if (IsWindow(window))
        m_anchors[id] = RectOf(window);
}

void CPluginMainDlg::MoveAnchored(UINT id, SIZE offset, SIZE growth) {
    const auto anchor = m_anchors.find(id);
    HWND control = Item(id);
    if (anchor == m_anchors.end() || !control)
        return;
    const RECT& rect = anchor->second;
    const SIZE size = SizeOf(rect);
    // Its old pixels are of no use: a neighbour that moved first may have drawn over them.
    SetWindowPos(control, nullptr, rect.left + offset.cx, rect.top + offset.cy, size.cx + growth.cx,
                 size.cy + growth.cy, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS);
    RedrawWindow(control, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}
