// The size grip, the toolbar and the tool palette.
#include <windows.h>

#include <commctrl.h>

#include <algorithm>

#include "framework/CommandUI.h"
#include "platform/ResourceIds.h"
#include "support/WindowTest.h"
#include "ui/controls/DlgToolBar.h"
#include "ui/controls/ResizableGrip.h"
#include "ui/controls/ToolPalette.h"
#include "ui/views/ImageView.h"

namespace {

// Any resizable template will do; its own controls are removed.
class CBarsDialog : public CDialog, public CResizableGrip {
public:
    CWindow& GetGripOwner() override { return *this; }

    std::vector<UINT> commands;

protected:
    bool OnInitDialog() override {
        while (HWND child = GetWindow(Handle(), GW_CHILD))
            DestroyWindow(child);
        return true;
    }
    void OnSize(UINT /*type*/, int /*width*/, int /*height*/) override { UpdateGripPosition(); }
    bool OnCommand(UINT id, UINT /*code*/) override { return commands.push_back(id), true; }
    bool OnUpdateCommandUI(CCommandUI& ui) override {
        if (ui.Id() == ID_TOOL_PAN)
            ui.SetCheck(true);
        if (ui.Id() == ID_TOOL_ERASER)
            ui.Enable(false);
        return ui.Id() != ID_TOOL_MAGIC_WAND;
    }
};

class DialogBars : public WindowTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dialog.Create(IDD_MAIN, nullptr));
        m_dialog.Show();
        PumpMessages();
    }

    CLanguageModuleScope m_language;
    CBarsDialog m_dialog;
};

TEST_F(DialogBars, TheGripIsATriangleThatSizesItsOwnerUnlessMaximised) {
    ASSERT_TRUE(m_dialog.CreateGrip());
    HWND grip = m_dialog.GripHandle();
    const int side = GetSystemMetrics(SM_CXVSCROLL);
    const UniqueRegion region(CreateRectRgn(0, 0, 0, 0));
    GetWindowRgn(grip, region.Get());
    for (int i = 0; i < side * side; ++i)
        ASSERT_EQ(PtInRegion(region.Get(), i % side, i / side) != 0, i % side + i / side >= side) << i;

    for (const int show : {SW_MAXIMIZE, SW_RESTORE}) {
        m_dialog.Show(show);
        EXPECT_EQ(IsWindowEnabled(grip) != 0, show == SW_RESTORE);
        EXPECT_EQ(m_dialog.RectOf(grip).right, m_dialog.ClientSize().cx);
        EXPECT_EQ(m_dialog.RectOf(grip).bottom, m_dialog.ClientSize().cy);
    }
    EXPECT_EQ(SendMessageW(grip, WM_NCHITTEST, 0, 0), HTBOTTOMRIGHT);
    SetWindowLongW(grip, GWL_EXSTYLE, WS_EX_LAYOUTRTL);
    EXPECT_EQ(SendMessageW(grip, WM_NCHITTEST, 0, 0), HTBOTTOMLEFT);
}

TEST_F(DialogBars, TheToolBarFollowsTheDialogsHandlersAndSendsItsCommands) {
    CDlgToolBar bar;
    ASSERT_TRUE(bar.Create(m_dialog.Handle(), WS_CHILD | WS_VISIBLE | TBSTYLE_FLAT | TBSTYLE_WRAPABLE));
    EXPECT_FALSE(bar.LoadToolBar(IDD_MAIN));
    ASSERT_TRUE(bar.LoadToolBar(IDR_TOOLBAR));
    const SIZE row = bar.CalcFixedLayout(true);
    const SIZE column = bar.CalcFixedLayout(false);
    EXPECT_GT(row.cx, 4 * row.cy);
    EXPECT_GT(column.cy, 3 * column.cx);
    bar.Move({0, 0, column.cx, column.cy});

    const auto stateOf = [&](UINT id) { return bar.Send(TB_GETSTATE, id) & (TBSTATE_ENABLED | TBSTATE_CHECKED); };
    bar.Send(WM_IDLEUPDATECMDUI, FALSE);
    EXPECT_EQ(stateOf(ID_TOOL_MAGIC_WAND), TBSTATE_ENABLED);
    bar.Send(WM_IDLEUPDATECMDUI, TRUE);
    EXPECT_EQ(stateOf(ID_TOOL_MAGIC_WAND), 0);
    EXPECT_EQ(stateOf(ID_TOOL_ZOOM), TBSTATE_ENABLED);
    EXPECT_EQ(stateOf(ID_TOOL_PAN), TBSTATE_ENABLED | TBSTATE_CHECKED);
    EXPECT_EQ(stateOf(ID_TOOL_ERASER), 0);

    const WindowPixels pixels = CaptureWindow(bar.Handle());
    EXPECT_LT(std::ranges::count(pixels.colors, RGB(192, 192, 192)), 32 * 32 / 4) << "the colour key shows";
    bar.Send(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
    bar.Send(WM_LBUTTONUP, 0, MAKELPARAM(10, 10));
    EXPECT_EQ(m_dialog.commands, std::vector<UINT>{ID_TOOL_ZOOM});
}

TEST_F(DialogBars, ThePaletteIsARadioGroupThatPassesItsToolOn) {
    struct CRecordingView : CImageView {
        void ExecuteToolCommand(int id) override { tool = id; }
        int tool = 0;
    } view;
    CToolPalette palette;
    ASSERT_TRUE(palette.Create(IDD_TOOL_PALETTE, m_dialog.Handle()));
    palette.Show();
    const auto click = [&](UINT id) {
        palette.SendToItem(id, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
        palette.SendToItem(id, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    };
    click(IDC_PALETTE_PAN);
    EXPECT_TRUE(palette.IsItemChecked(IDC_PALETTE_PAN)) << "also without an owner";

    palette.m_pOwner = &view;
    click(IDC_PALETTE_ERASER);
    click(IDC_PALETTE_ERASER);
    EXPECT_EQ(view.tool, ID_TOOL_ERASER);
    EXPECT_TRUE(palette.IsItemChecked(IDC_PALETTE_ERASER));
    EXPECT_FALSE(palette.IsItemChecked(IDC_PALETTE_PAN));
}

} // namespace
