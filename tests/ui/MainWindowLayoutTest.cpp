// Where the main window puts its panel, and how small it lets itself be made.
#include <filesystem>

#include "MainWindowTest.h"

namespace {

using MainWindowLayout = MainWindowTest;

SIZE LeastSize(const CWindow& window) {
    MINMAXINFO limits = {};
    window.Send(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
    return {limits.ptMinTrackSize.x, limits.ptMinTrackSize.y};
}

TEST_F(MainWindowLayout, WithoutThePresetsThePanelTakesTheirRoomAndTheLeastSizeStays) {
    const std::filesystem::path nowhere = std::filesystem::temp_directory_path() / "veltrace-layout-no-presets";
    m_services.presetsFolder = [&] { return nowhere.wstring() + L'\\'; };
    Construct().m_showPresets = true;
    Open();
    const RECT label = m_dialog->ItemRect(IDC_PRESET_LABEL);
    const RECT below = m_dialog->ItemRect(IDC_PANEL);
    const SIZE least = LeastSize(*m_dialog);
    EXPECT_GE(least.cx, 800);
    EXPECT_GE(least.cy, 600);

    Construct(); // as the product has it
    Open();
    EXPECT_EQ(m_dialog->Item(IDC_PRESET_LABEL), nullptr);
    const RECT panel = m_dialog->ItemRect(IDC_PANEL);
    EXPECT_EQ(panel.top, label.top);
    EXPECT_EQ(panel.bottom, below.bottom);
    EXPECT_EQ(panel.right - panel.left, below.right - below.left);
    const SIZE same = LeastSize(*m_dialog);
    EXPECT_EQ(same.cx, least.cx);
    EXPECT_EQ(same.cy, least.cy);

    // Nothing can make the window smaller than that.
    m_dialog->Move({0, 0, 300, 200});
    const RECT window = m_dialog->WindowRect();
    EXPECT_GE(window.right - window.left, least.cx);
    EXPECT_GE(window.bottom - window.top, least.cy);
}

} // namespace
