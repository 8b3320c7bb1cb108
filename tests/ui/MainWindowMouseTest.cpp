#include "MainWindowTest.h"
#include "commands/ToolParameters.h"
#include "core/image/RowLock.h"
#include "framework/Resources.h"

namespace {

constexpr MarkPoint kEnd = kStrokeSeparator;

class MainWindowMouse : public MainWindowTest {
protected:
    MainWindowMouse() { Open(); }

    COLORREF ScreenAt(POINT at) const {
        const POINT client = View().ImageToClient(at);
        return CaptureWindow(View().Handle()).At(client.x, client.y);
    }
};

TEST_F(MainWindowMouse, MarkersDrawTheirSideCtrlTheOtherAndTheRightButtonErases) {
    Drag(EMouse::Left, {1, 5}, {-20, 5});
    Press(EMouse::Left, {100, 100}, MK_CONTROL);
    MoveTo({200, 100}, MK_CONTROL);
    Release(EMouse::Left, {200, 100});
    EXPECT_EQ(View().Marks().fore, (MarkPointList{{1, 5}, {0, 5}, kEnd}));
    EXPECT_EQ(View().Marks().back.size(), 102u);
    View().Invalidate();
    EXPECT_EQ(ScreenAt({150, 100}), RGB(255, 100, 100));

    Drag(EMouse::Right, {150, 100}, {0, 0});
    EXPECT_TRUE(View().Marks().fore.empty());
    EXPECT_EQ(View().Marks().back.size(), 102u - 25 + 1);
    EXPECT_NE(ScreenAt({150, 100}), RGB(255, 100, 100));
    EXPECT_EQ(ScreenAt({170, 100}), RGB(255, 100, 100));
}

TEST_F(MainWindowMouse, CtrlEndsTheMarkersStrokesAtTheNextTickOfThePoll) {
    const auto holdCtrl = [](bool down) {
        BYTE keys[256] = {};
        ASSERT_TRUE(GetKeyboardState(keys));
        keys[VK_CONTROL] = down ? 0x80 : 0;
        ASSERT_TRUE(SetKeyboardState(keys));
    };
    Click(IDC_TOOL_BACKGROUND_MARKER);
    Press(EMouse::Left, {10, 10});
    MoveTo({12, 10}, MK_LBUTTON);
    holdCtrl(true);
    Tick();
    holdCtrl(false);
    EXPECT_EQ(View().Marks().back, (MarkPointList{{10, 10}, {11, 10}, {12, 10}, kEnd}));

    // Without a marker, Ctrl leaves the strokes open.
    Tick();
    Click(IDC_TOOL_MAGIC_WAND);
    Press(EMouse::Left, {20, 20});
    holdCtrl(true);
    Tick();
    holdCtrl(false);
    EXPECT_EQ(View().Marks().back.back(), (MarkPoint{20, 20}));
    Release(EMouse::Left, {20, 20});
    WaitUntilIdle();
}

TEST_F(MainWindowMouse, TheOtherButtonDoesNotDisturbADragAndLosingTheCaptureEndsIt) {
    Click(IDC_TOOL_MAGIC_WAND);
    Press(EMouse::Right, {150, 150});
    EXPECT_EQ(View().m_viewMode, EViewMode::Original);
    Press(EMouse::Left, kOffDisc);
    Release(EMouse::Left, kOffDisc);
    MoveTo({151, 150});
    EXPECT_FALSE(m_dialog->IsRunUnderWay());

    ReleaseCapture();
    MoveTo({160, 150});
    EXPECT_TRUE(m_dialog->IsRunUnderWay());
    EXPECT_EQ(View().m_viewMode, EViewMode::Result);
    EXPECT_EQ(View().Marks().fore, (MarkPointList{{150, 150}, {151, 150}, kEnd}));
    EXPECT_TRUE(View().Marks().back.empty());
}

TEST_F(MainWindowMouse, APressDoesNotContinueAnOpenStrokeThatUndoRestored) {
    Click(IDC_TOOL_MAGIC_WAND);
    Press(EMouse::Left, {20, 20});
    Use(IDC_PANEL_RUN); // as the poll may, in the middle of a drag
    Release(EMouse::Left, {20, 20});
    WaitUntilIdle();
    Click(IDC_HISTORY_BACK);
    ASSERT_EQ(View().Marks().back, (MarkPointList{{20, 20}}));

    Drag(EMouse::Left, {280, 280}, {280, 280});
    EXPECT_EQ(View().Marks().back, (MarkPointList{{20, 20}, kEnd, {280, 280}, kEnd}));
}

TEST_F(MainWindowMouse, TheEraserStampsAtThePressAndThenOnceTheBrushHasMovedAStep) {
    Click(IDC_TOOL_ERASER);
    Type(IDC_BRUSH_SIZE, L"6");
    Type(IDC_BRUSH_STEP, L"50");
    Press(EMouse::Left, {20, 150});
    for (const LONG x : {45, 70, 95, 120})
        MoveTo({x, 150}, MK_LBUTTON);
    Release(EMouse::Left, {120, 150});

    for (const LONG x : {20, 45, 70, 95, 120})
        EXPECT_EQ(AlphaAt({x, 150}), x == 20 || x == 95 ? 0 : 255) << x;
    EXPECT_EQ(m_dialog->History().CountBack(), 1);
}

TEST_F(MainWindowMouse, TheBrushOutlineFollowsTheMouseAndLeavesNoTrail) {
    Click(IDC_TOOL_ERASER);
    const WindowPixels bare = CaptureWindow(View().Handle());
    const auto pointAt = [&](int hitTest) {
        View().Send(WM_SETCURSOR, reinterpret_cast<WPARAM>(View().Handle()), MAKELPARAM(hitTest, WM_MOUSEMOVE));
    };

    pointAt(HTCLIENT);
    MoveTo({80, 80});
    const WindowPixels first = CaptureWindow(View().Handle());
    MoveTo({200, 200});
    const WindowPixels second = CaptureWindow(View().Handle());
    EXPECT_FALSE(first == bare || second == bare || second == first);
    pointAt(HTBORDER);
    EXPECT_TRUE(CaptureWindow(View().Handle()) == bare);

    // A quick pointer skips the border on its way to a tool's button.
    Click(IDC_TOOL_ZOOM);
    pointAt(HTCLIENT);
    Click(IDC_TOOL_ERASER);
    EXPECT_TRUE(CaptureWindow(View().Handle()) == bare);
}

TEST_F(MainWindowMouse, AfterAPanTheNextClickActsAtOnce) {
    Click(IDC_TOOL_PAN);
    EXPECT_EQ(m_dialog->GetItemText(IDC_HINT_TEXT), LoadResourceString(IDS_HINT_PAN));
    View().Post(WM_LBUTTONUP);
    Press(EMouse::Left, kOnDisc);

    Click(IDC_TOOL_ZOOM);
    Dab(kOnDisc, EMouse::Right);
    EXPECT_EQ(m_dialog->GetItemText(IDC_ZOOM_TEXT), L"66%");
    EXPECT_TRUE(m_dialog->GetText().ends_with(L" [66%]"));
}

TEST_F(MainWindowMouse, DeleteMarksDropsUnusedStrokesAndBakesUsedOnes) {
    Dab(kOnDisc);
    Click(IDC_TOOL_ZOOM);
    Use(IDC_DELETE_MARKS);
    EXPECT_TRUE(View().Marks().fore.empty());
    EXPECT_EQ(View().MarkImage(), nullptr);
    EXPECT_FALSE(IsWindowEnabled(m_dialog->Item(IDC_DELETE_MARKS)));

    Click(IDC_TOOL_MAGIC_WAND);
    Dab(kOffDisc);
    const Bytes cutOut = Result();
    Use(IDC_DELETE_MARKS);
    EXPECT_EQ(View().Tool(), EToolCommand::MagicWand);

    // The second time, the tool applied last is Delete Marks itself.
    Click(IDC_TOOL_FOREGROUND_MARKER);
    Dab(kOnDisc);
    Click(IDC_TOOL_MAGIC_FILL);
    Use(IDC_DELETE_MARKS);
    EXPECT_EQ(View().Tool(), EToolCommand::MagicFill);
    EXPECT_EQ(m_dialog->Item(IDC_PANEL), m_magicFillPanel.Handle());
    EXPECT_TRUE(m_dialog->IsItemChecked(IDC_TOOL_MAGIC_FILL));

    EXPECT_TRUE(View().Marks().back.empty() && View().Marks().fore.empty());
    ASSERT_NE(View().MarkImage(), nullptr);
    EXPECT_EQ(View().MarkImage()->Row(kOffDisc.y)[kOffDisc.x], MarkByte(EMarkValue::Background));
    EXPECT_EQ(View().MarkImage()->Row(kOnDisc.y)[kOnDisc.x], MarkByte(EMarkValue::Foreground));
    EXPECT_TRUE(Result() == cutOut);
}

TEST_F(MainWindowMouse, DeleteMarksLeavesTheMarksAloneWithAToolOfTheRangeThatHasNoCase) {
    Dab(kOnDisc);
    View().Send(WM_COMMAND, MAKEWPARAM(ID_TOOL_LAST, BN_CLICKED));
    ASSERT_EQ(View().GetCurrentTool(), ID_TOOL_LAST);
    m_dialog->UpdateChildControls();
    EXPECT_FALSE(IsWindowEnabled(m_dialog->Item(IDC_DELETE_MARKS)));

    View().ExecuteToolCommand(ID_DELETE_MARKS);
    EXPECT_EQ(View().Marks().fore.size(), 6u);
}

// Stands in for Defringe: a run waits at a gate, and then reads its band at two points.
class CGatedBand final : public CGenericCommand {
public:
    static constexpr POINT kFirst = {60, 150};
    static constexpr POINT kSecond = {240, 150};

    CGatedBand() { InitializeParameters(); }
    ~CGatedBand() override {
        m_open = true;
        Shutdown();
    }

    void DeclareParameters() override {
        using enum EParameterId;
        DeclareToolParameters(Parameters(), EToolCommand::Defringe,
                              {BoundarySmoothing, Feathering, Contract, FillHoles, VectorPointBack, VectorPointFore,
                               IterForeBackMask, IterAnnotation});
        DeclareBrushParameters(Parameters(), 1, 100);
    }

    int Execute(CCommandRunContext& /*context*/) override {
        while (!m_open)
            Sleep(1);
        const auto* band = Parameters().GetPointer<CBandedImage>(EParameterId::IterAnnotation);
        const auto at = [band](POINT point) { return int{CRowLock(band, point.y).Data()[point.x]}; };
        m_seen.push_back({at(kFirst), at(kSecond)});
        ++m_runs;
        return 0;
    }

    std::atomic<bool> m_open = false;
    std::atomic<int> m_runs = 0;
    std::vector<std::pair<int, int>> m_seen; // written by the worker, read once the runs have ended
};

class MainWindowBand : public MainWindowTest {
protected:
    MainWindowBand() {
        m_services.tools.defringe.command = &m_band;
        Open();
    }
    ~MainWindowBand() override { m_dialog.reset(); }

    CGatedBand m_band;
};

TEST_F(MainWindowBand, PaintingDuringARunLeavesTheBandOfTheRunAsItWas) {
    Click(IDC_TOOL_DEFRINGE);
    Type(IDC_BRUSH_SIZE, L"10");
    Drag(EMouse::Left, CGatedBand::kFirst, CGatedBand::kFirst);
    ASSERT_TRUE(m_dialog->IsRunUnderWay());
    Drag(EMouse::Left, CGatedBand::kSecond, CGatedBand::kSecond);
    EXPECT_EQ(View().Marks().annotation.Row(CGatedBand::kSecond.y)[CGatedBand::kSecond.x], 255);

    m_band.m_open = true;
    ASSERT_TRUE(PumpUntil([&] { return m_band.m_runs == 2 && !m_dialog->IsRunUnderWay(); }));
    EXPECT_EQ(m_band.m_seen, (std::vector<std::pair<int, int>>{{255, 0}, {255, 255}}));
}

} // namespace
