#include <windows.h>

#include <commctrl.h>

#include "MainWindowTest.h"
#include "framework/Dpi.h"
#include "framework/Drawing.h"
#include "framework/Resources.h"
#include "ui/controls/TCButton.h"

namespace {

using Edges = std::array<LONG, 4>;

Edges EdgesOf(const RECT& rect) {
    return {rect.left, rect.top, rect.right, rect.bottom};
}

RECT Enlarged(RECT rect, LONG width, LONG height) {
    return {rect.left, rect.top, rect.right + width, rect.bottom + height};
}

using MainWindowControls = MainWindowTest;

TEST_F(MainWindowControls, ControlsFollowTheEdgesOfTheWindow) {
    const std::pair<UINT, RECT> shifts[] = {
        {IDC_IMAGE_VIEW, {0, 0, 100, 50}},    {IDC_HINT_TEXT, {0, 50, 100, 50}},  {IDC_PROGRESS, {0, 50, 0, 50}},
        {IDC_PREFERENCES, {0, 50, 0, 50}},    {IDOK, {100, 0, 100, 0}},           {IDC_PANEL, {100, 0, 100, 0}},
        {IDC_HISTORY_BACK, {100, 0, 100, 0}}, {IDC_VIEW_MATTE, {100, 0, 100, 0}}, {IDC_COLUMN_LABEL2, {100, 0, 100, 0}},
        {IDC_TOOL_ERASER, {0, 0, 0, 0}},
    };
    Open();
    std::map<UINT, RECT> before;
    for (const auto& [id, shift] : shifts)
        before[id] = m_dialog->ItemRect(id);

    Click(IDC_TOOL_MAGIC_WAND);
    m_dialog->Move(Enlarged(m_dialog->WindowRect(), 100, 50));
    Click(IDC_TOOL_PAN); // a panel that was hidden meanwhile catches up

    for (const auto& [id, shift] : shifts) {
        const RECT& was = before[id];
        EXPECT_EQ(EdgesOf(m_dialog->ItemRect(id)), (Edges{was.left + shift.left, was.top + shift.top,
                                                          was.right + shift.right, was.bottom + shift.bottom}))
            << id;
    }
    EXPECT_EQ(m_dialog->Item(IDC_PRESET_COMBO), nullptr);
}

// Undo and Redo are disabled, and so get no pointer, until there is a step.
TEST_F(MainWindowControls, EveryEnabledButtonShowsATooltipUnderThePointer) {
    const auto tipShows = [&](const CWindow& button) {
        SetCursorPos(0, 0);
        EXPECT_TRUE(PumpUntil([&] { return !IsATipShown(); }));
        const RECT rect = button.WindowRect();
        SetCursorPos((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
        return PumpUntil(IsATipShown);
    };
    Open();
    Click(IDC_TOOL_MAGIC_WAND);
    for (const UINT id :
         {IDOK, IDCANCEL, ID_VIEW_HELP, IDC_VIEW_ORIGINAL, IDC_VIEW_RESULT, IDC_VIEW_MASK, IDC_VIEW_MATTE,
          IDC_TOOL_FOREGROUND_MARKER, IDC_TOOL_BACKGROUND_MARKER, IDC_TOOL_MAGIC_WAND, IDC_TOOL_MAGIC_FILL,
          IDC_TOOL_REFINE_MASK, IDC_TOOL_ERASER, IDC_TOOL_DEFRINGE, IDC_TOOL_ZOOM, IDC_TOOL_PAN, IDC_PREFERENCES})
        EXPECT_TRUE(tipShows(*CWindow::FromHandle(m_dialog->Item(id)))) << id;
    for (const UINT id : {IDC_PANEL_RUN, IDC_PANEL_RESET})
        EXPECT_TRUE(tipShows(*CWindow::FromHandle(m_magicWandPanel.Item(id)))) << id;
}

// OK, Cancel and Help have the large captions, the panels' buttons the small ones; each fits its button.
TEST_F(MainWindowControls, CaptionsHaveTheirSizeAndFitTheirButtons) {
    constexpr int kLarge = 24;
    constexpr int kSmall = 20;
    Open();
    Click(IDC_TOOL_MAGIC_WAND);
    const std::pair<HWND, int> buttons[] = {{m_dialog->Item(IDOK), kLarge},
                                            {m_dialog->Item(IDCANCEL), kLarge},
                                            {m_dialog->Item(ID_VIEW_HELP), kLarge},
                                            {m_magicWandPanel.Item(IDC_PANEL_RESET), kSmall}};
    for (const auto& [window, height] : buttons) {
        const auto* button = dynamic_cast<const CTCButton*>(CWindow::FromHandle(window));
        ASSERT_NE(button, nullptr) << GetDlgCtrlID(window);
        SCOPED_TRACE(testing::PrintToString(button->m_caption));
        const UniqueFont font = button->CreateCaptionFont();
        LOGFONTW face = {};
        GetObjectW(font.Get(), sizeof face, &face);
        EXPECT_EQ(std::abs(face.lfHeight), ScaleForDpi(height));

        const CClientDC dc(window);
        const CSelectObject selected(dc, font.Get());
        SIZE extent = {};
        GetTextExtentPoint32W(dc, button->m_caption.c_str(), static_cast<int>(button->m_caption.size()), &extent);
        const SIZE client = button->ClientSize();
        EXPECT_FALSE(button->m_caption.empty());
        EXPECT_LT(extent.cx, client.cx);
        EXPECT_LE(extent.cy, client.cy);
    }
}

// The tools, OK and the history, the views, the tool's options, and the status line last.
TEST_F(MainWindowControls, TheTabOrderGoesThroughThePanelBeforeTheStatusLine) {
    Open();
    for (const auto& [tool, firstOption] :
         {std::pair{IDC_TOOL_MAGIC_WAND, IDC_STRENGTH}, std::pair{IDC_TOOL_REFINE_MASK, IDC_REMOVE_SPECKLE},
          std::pair{IDC_TOOL_MAGIC_WAND, IDC_STRENGTH}}) {
        Click(tool);
        WaitUntilIdle(); // Refine Mask runs at once, and a run disables OK
        std::vector<int> order;
        HWND first = GetNextDlgTabItem(m_dialog->Handle(), nullptr, FALSE);
        for (HWND at = first; at && (order.empty() || at != first);
             at = GetNextDlgTabItem(m_dialog->Handle(), at, FALSE)) {
            const int id = GetDlgCtrlID(at);
            if (id == IDC_TOOL_FOREGROUND_MARKER || id == IDOK || id == IDC_VIEW_MATTE || id == firstOption ||
                id == IDC_PANEL_RESET || id == IDC_PREFERENCES)
                order.push_back(id);
        }
        EXPECT_EQ(order, (std::vector<int>{IDC_TOOL_FOREGROUND_MARKER, IDOK, IDC_VIEW_MATTE, firstOption,
                                           IDC_PANEL_RESET, IDC_PREFERENCES}))
            << tool;
    }
}

TEST_F(MainWindowControls, UndoRedoAndZoomHaveTheUsualKeys) {
    HACCEL table = LoadAcceleratorsW(GetResourceModule(), MAKEINTRESOURCEW(IDA_MAIN));
    std::vector<ACCEL> keys(CopyAcceleratorTableW(table, nullptr, 0));
    CopyAcceleratorTableW(table, keys.data(), static_cast<int>(keys.size()));
    const ACCEL usual[] = {
        {FCONTROL, 'Z', ID_HISTORY_BACK},
        {FCONTROL, 'Y', ID_HISTORY_FORWARD},
        {FCONTROL | FSHIFT, 'Z', ID_HISTORY_FORWARD},
        {FCONTROL, VK_OEM_PLUS, ID_ZOOM_IN},
        {FCONTROL, VK_OEM_MINUS, ID_ZOOM_OUT},
        {FCONTROL, '0', ID_ZOOM_FIT},
        {FCONTROL, '1', ID_ZOOM_ACTUAL},
    };
    for (const ACCEL& key : usual) {
        EXPECT_TRUE(std::ranges::any_of(keys,
                                        [&](const ACCEL& found) {
                                            return (found.fVirt & ~FNOINVERT) == (key.fVirt | FVIRTKEY) &&
                                                   found.key == key.key && found.cmd == key.cmd;
                                        }))
            << key.cmd << " " << key.key;
    }

    Open();
    m_dialog->Send(WM_COMMAND, MAKEWPARAM(ID_ZOOM_FIT, 1)); // as an accelerator sends it
    EXPECT_NE(View().GetZoom(), 1);
    EXPECT_EQ(View().GetZoom(), View().GetFitZoom());
    m_dialog->Send(WM_COMMAND, MAKEWPARAM(ID_ZOOM_ACTUAL, 1));
    EXPECT_EQ(View().GetZoom(), 1);
}

TEST_F(MainWindowControls, TheWindowOpensCentredAndThenExactlyWhereItWasButAlwaysOnTheScreen) {
    RECT work = {};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    const auto reopen = [&] {
        Construct().Create(IDD_MAIN, nullptr); // unseen, so that no window manager has a say
        return EdgesOf(m_dialog->WindowRect());
    };
    const LONG left = (work.right - 800) / 2;
    const LONG top = (work.bottom - 600) / 2;
    EXPECT_EQ(reopen(), (Edges{left, top, left + 800, top + 600}));

    m_dialog->Move({30, 40, 930, 740});
    EXPECT_EQ(reopen(), (Edges{30, 40, 930, 740}));
    EXPECT_EQ(reopen(), (Edges{30, 40, 930, 740}));

    m_dialog->Settings().SetInt(EParameterId::DialogPlacementLeft, 30000);
    m_dialog->Settings().SetInt(EParameterId::DialogWidth, 500);
    EXPECT_EQ(reopen(), (Edges{work.right - 800, 40, work.right, 740}));
}

TEST_F(MainWindowControls, AWindowThatCannotBeSetUpFails) {
    struct CPanelWithoutTemplate : CControlsDlg {
        UINT GetTemplateId() const override { return 1; }
    } panel;

    m_services.tools.magicFill.panel = &panel;
    Open();
    Click(IDC_TOOL_MAGIC_WAND);
    Click(IDC_TOOL_MAGIC_FILL);
    EXPECT_EQ(View().Tool(), EToolCommand::ForegroundMarker);
    EXPECT_EQ(m_dialog->Item(IDC_PANEL), m_genericPanel.Handle());

    m_services.tools.genericPanel = &panel;
    EXPECT_EQ(Construct().DoModal(), CDialog::kFailed);
    m_dialog.reset();
}

TEST_F(MainWindowControls, ARunLeavesTheOriginalViewButNotTheMask) {
    Open();
    Click(IDC_VIEW_MASK);
    Use(IDC_TOOL_REFINE_MASK);
    EXPECT_EQ(View().m_viewMode, EViewMode::Mask);

    Click(IDC_VIEW_ORIGINAL);
    Use(IDC_PANEL_RUN);
    EXPECT_EQ(View().m_viewMode, EViewMode::Result);
    for (const UINT button : {IDC_VIEW_ORIGINAL, IDC_VIEW_RESULT, IDC_VIEW_MASK, IDC_VIEW_MATTE})
        EXPECT_EQ(m_dialog->IsItemChecked(button), button == IDC_VIEW_RESULT) << button;
}

TEST_F(MainWindowControls, AMatteLastsUntilTheResultButtonOrNoneBringsTheUsersCheckerboardBack) {
    using Colors = std::pair<uint32_t, uint32_t>;
    const auto shown = [&] { return Colors(View().m_checkerColor1, View().m_checkerColor2); };
    const auto choose = [&](int entry) {
        m_dialog->SendToItem(IDC_MATTE_LIST, LB_SETCURSEL, entry);
        m_dialog->Send(WM_COMMAND, MAKEWPARAM(IDC_MATTE_LIST, LBN_SELCHANGE),
                       reinterpret_cast<LPARAM>(m_dialog->Item(IDC_MATTE_LIST)));
        return shown();
    };
    Open();
    m_dialog->Settings().SetColor(EParameterId::CheckerMatte1, 0x123456);
    const Colors checkerboard = {0x123456, 0xC3CDD0};

    Click(IDC_VIEW_MATTE);
    Click(IDC_VIEW_MASK);
    EXPECT_EQ(shown(), Colors(0xC0C0C0, 0xC0C0C0));
    Click(IDC_VIEW_RESULT);
    EXPECT_EQ(shown(), checkerboard);
    EXPECT_EQ(choose(5), Colors(0x0000FF, 0x0000FF));
    EXPECT_EQ(choose(0), checkerboard);
}

TEST_F(MainWindowControls, ATooltipIsTheStringWithItsIdCutToItsBuffer) {
    Open();
    const std::wstring text = LoadResourceString(IDS_HINT_MAGIC_WAND);
    ASSERT_GT(text.size(), 79u);

    NMTTDISPINFOW wide = {};
    wide.hdr = {nullptr, IDS_HINT_MAGIC_WAND, TTN_GETDISPINFOW};
    m_dialog->Send(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&wide));
    EXPECT_EQ(wide.szText, text.substr(0, 79));

    NMTTDISPINFOA narrow = {};
    narrow.hdr = {nullptr, IDS_HINT_MAGIC_WAND, TTN_GETDISPINFOA};
    m_dialog->Send(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&narrow));
    EXPECT_EQ(strlen(narrow.szText), 79u);
}

// The base dialog by itself, with a toolbar where the template has its progress bar.
class CPlainViewDlg : public CDlgWithView {
public:
    CPlainViewDlg() : CDlgWithView(IDD_MAIN, 0, 0) {}

    bool OnInitDialog() override {
        EXPECT_FALSE(CreateToolBar(IDC_TOOLBAR, IDR_TOOLBAR));
        EXPECT_TRUE(CreateToolBar(IDC_PROGRESS, IDR_TOOLBAR));
        EXPECT_TRUE(CreateView(IDC_IMAGE_VIEW, std::make_unique<CImageView>()));
        return CDlgWithView::OnInitDialog();
    }
};

TEST_F(MainWindowControls, APlainDialogsViewKeepsItsMarginsAndGetsTheWheelUnderThePointer) {
    CPlainViewDlg dialog;
    dialog.m_pHost = &m_layer;
    ASSERT_TRUE(dialog.Create(IDD_MAIN, nullptr));
    const RECT view = dialog.ItemRect(IDC_IMAGE_VIEW);
    const RECT window = dialog.WindowRect();
    dialog.Move(Enlarged(window, 100, 50));
    EXPECT_EQ(EdgesOf(dialog.ItemRect(IDC_IMAGE_VIEW)), EdgesOf(Enlarged(view, 100, 50)));
    MINMAXINFO limits = {};
    dialog.Send(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
    EXPECT_EQ(limits.ptMinTrackSize.x, window.right - window.left); // no smaller than when the view was made
    EXPECT_EQ(limits.ptMinTrackSize.y, window.bottom - window.top);

    dialog.Show();
    dialog.View()->SetZoom(4, kNoAnchor);
    MSG wheel = {dialog.Item(IDOK), WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA), 0, 0, dialog.ToScreen({1, 1})};
    EXPECT_FALSE(dialog.PreTranslateMessage(wheel));
    wheel.pt = dialog.View()->ToScreen({50, 50});
    EXPECT_TRUE(dialog.PreTranslateMessage(wheel));
    EXPECT_GT(dialog.View()->GetScrollPosition().y, 0);
}

} // namespace
