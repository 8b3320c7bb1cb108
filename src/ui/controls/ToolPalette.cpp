#include "ui/controls/ToolPalette.h"

#include <algorithm>

#include "platform/ResourceIds.h"
#include "ui/views/ImageView.h"

namespace {

struct PaletteRow {
    UINT control;
    int command;
};

constexpr std::array<PaletteRow, CToolPalette::kButtonCount> kRows = {{
    {IDC_PALETTE_ZOOM, ID_TOOL_ZOOM},
    {IDC_PALETTE_PAN, ID_TOOL_PAN},
    {IDC_PALETTE_TOOL_A, ID_PALETTE_TOOL_A},
    {IDC_PALETTE_ERASER, ID_TOOL_ERASER},
    {IDC_PALETTE_TOOL_B, ID_PALETTE_TOOL_B},
    {IDC_PALETTE_TOOL_C, ID_PALETTE_TOOL_C},
}};

} // namespace

CToolPalette::CToolPalette(HWND parent) : CDialog(IDD_TOOL_PALETTE, parent) {}

CToolPalette::~CToolPalette() {
    Destroy();
}

bool CToolPalette::OnInitDialog() {
    for (size_t row = 0; row < kButtonCount; ++row) {
        m_buttons[row].SubclassDlgItem(kRows[row].control, *this);
        m_buttons[row].m_toggle = true;
    }
    return CDialog::OnInitDialog();
}

bool CToolPalette::OnCommand(UINT id, UINT code) {
    const auto row = std::ranges::find(kRows, id, &PaletteRow::control);
    if (row == kRows.end() || code != BN_CLICKED)
        return CDialog::OnCommand(id, code);
    if (m_pOwner)
        m_pOwner->ExecuteToolCommand(row->command);
    for (const CTCButton& button : m_buttons) {
        button.SetCheck(button.Id() == id);
        button.Update();
    }
    return true;
}
