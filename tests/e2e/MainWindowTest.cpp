// From strokes to a cut-out in the host.
#include "e2e/PluginTest.h"

namespace {

constexpr COLORREF kGreenMark = RGB(100, 255, 100);
constexpr COLORREF kRedMark = RGB(255, 100, 100);
constexpr POINT kOnGreenStroke = {100, 80};
constexpr POINT kOnRedStroke = {100, 10};

bool IsCheckerboard(COLORREF color) {
    return color == RGB(255, 255, 255) || color == RGB(0xD0, 0xCD, 0xC3);
}

// A stroke runs along the top-left corners of its pixels.
bool ShowsMark(const CUser& user, POINT point, COLORREF mark) {
    return user.ColorAt(point) == mark || user.ColorAt({point.x, point.y - 1}) == mark;
}

using MainWindow = PluginTest;

TEST_F(MainWindow, OkHandsBackTheCutOutInItsOwnColours) {
    const HostLayer result = Edit(m_scene, [](CUser& user) { CutOut(user); });
    EXPECT_TRUE(IsDiscCutOut(result));
    EXPECT_EQ(ColorAt(result, kOnDisc), ColorAt(m_scene, kOnDisc));
}

TEST_F(MainWindow, CancelLeavesTheHostsBuffersAlone) {
    CUser user(m_editor, m_scene);
    CutOut(user);
    user.Press(IDCANCEL);
    EXPECT_EQ(m_editor.AwaitReturn(), EFilterResult::userCanceledErr);
    EXPECT_TRUE(HostBuffersAreUntouched(user, m_scene));
}

TEST_F(MainWindow, AChangedOptionRunsTheToolAgainByItself) {
    CUser user(m_editor, m_scene);
    CutOut(user);
    const POINT nearTheEdge = {kDiscCentre.x + kDiscRadius - 5, kDiscCentre.y - 3};
    ASSERT_EQ(user.ColorAt(nearTheEdge), ColorAt(m_scene, nearTheEdge));

    user.SetField(IDC_CONTRACT, 10);
    WaitUntil("the disc has shrunk", [&] { return IsCheckerboard(user.ColorAt(nearTheEdge)); });
    const HostLayer result = user.Ok();
    EXPECT_EQ(AlphaAt(result, nearTheEdge), 0);
    EXPECT_EQ(AlphaAt(result, kOnDisc), 255);
}

TEST_F(MainWindow, TheViewModesShowTheWorkAndDoNotChangeIt) {
    CUser user(m_editor, m_scene);
    CutOut(user);
    EXPECT_TRUE(IsCheckerboard(user.ColorAt(kOnGround)));

    const struct {
        int button;
        COLORREF disc, ground;
    } modes[] = {
        {IDC_VIEW_ORIGINAL, ColorAt(m_scene, kOnDisc), ColorAt(m_scene, kOnGround)},
        {IDC_VIEW_MATTE, ColorAt(m_scene, kOnDisc), RGB(192, 192, 192)},
        {IDC_VIEW_MASK, RGB(255, 255, 255), RGB(0, 0, 0)},
    };
    for (const auto& mode : modes) {
        SCOPED_TRACE(mode.button);
        Use(user, mode.button);
        EXPECT_EQ(user.ColorAt(kOnDisc), mode.disc);
        EXPECT_EQ(user.ColorAt(kOnGround), mode.ground);
        EXPECT_TRUE(ShowsMark(user, kOnGreenStroke, kGreenMark));
        EXPECT_TRUE(ShowsMark(user, kOnRedStroke, kRedMark));
    }
    EXPECT_TRUE(IsDiscCutOut(user.Ok()));
}

TEST_F(MainWindow, TheBrushHitsWhatIsUnderItAfterZoomingPanningAndResizing) {
    CUser user(m_editor, m_scene);
    ASSERT_EQ(user.ZoomPercent() / 100, 2);
    user.Press(IDC_TOOL_ZOOM);
    user.Stroke({kOnDisc});
    EXPECT_EQ(user.ZoomPercent(), 300);
    user.Shortcut(ID_ZOOM_IN);
    user.Wheel(5, user.ToClient(kOnDisc));
    user.Stroke({kOnDisc}, EMouseButton::Right);
    EXPECT_EQ(user.ZoomPercent(), 800);

    const POINT before = user.ToClient(kOnDisc);
    user.Press(IDC_TOOL_PAN);
    user.Mouse(WM_LBUTTONDOWN, {200, 200}, MK_LBUTTON);
    user.Mouse(WM_MOUSEMOVE, {140, 240}, MK_LBUTTON);
    user.Mouse(WM_LBUTTONUP, {140, 240});
    EXPECT_EQ(user.ToClient(kOnDisc).x, before.x - 60);
    EXPECT_EQ(user.ToClient(kOnDisc).y, before.y + 40);

    user.Resize({1200, 800});
    const POINT uncovered = {kOnDisc.x + 60, kOnDisc.y + 40};
    WaitUntil("the larger view shows more", [&] { return user.ColorAt(uncovered) == ColorAt(m_scene, uncovered); });

    user.Press(IDC_TOOL_ERASER);
    Set(user, IDC_BRUSH_SIZE, 6);
    Set(user, IDC_BRUSH_HARDNESS, 100);
    Draw(user, {uncovered});
    const HostLayer result = user.Ok();
    EXPECT_EQ(AlphaAt(result, uncovered), 0);
    for (const POINT away : {POINT{-5, 0}, {5, 0}, {0, -5}, {0, 5}})
        EXPECT_EQ(AlphaAt(result, {uncovered.x + away.x, uncovered.y + away.y}), 255);
}

TEST_F(MainWindow, TheHostGetsTheStepThatUndoAndRedoLedTo) {
    const auto afterSteps = [this](std::initializer_list<int> buttons) {
        return Edit(m_scene, [&](CUser& user) {
            CutOut(user);
            user.Press(IDC_TOOL_ERASER);
            Draw(user, {kOnDisc});
            for (const int button : buttons)
                Use(user, button);
        });
    };
    const HostLayer erased = afterSteps({});
    EXPECT_EQ(AlphaAt(erased, kOnDisc), 0);
    EXPECT_TRUE(IsDiscCutOut(afterSteps({IDC_HISTORY_BACK})));
    EXPECT_TRUE(
        SamePixels(afterSteps({IDC_HISTORY_BACK, IDC_HISTORY_BACK, IDC_HISTORY_FORWARD, IDC_HISTORY_FORWARD}), erased));
}

TEST_F(MainWindow, DeleteMarksTakesTheStrokesAwayAndKeepsWhatTheyCutOut) {
    CUser user(m_editor, m_scene);
    CutOut(user);
    Use(user, IDC_DELETE_MARKS);
    EXPECT_FALSE(ShowsMark(user, kOnGreenStroke, kGreenMark));
    EXPECT_FALSE(ShowsMark(user, kOnRedStroke, kRedMark));
    EXPECT_TRUE(user.IsChecked(IDC_TOOL_MAGIC_WAND));

    Draw(user, {{10, 150}, {40, 150}});
    EXPECT_TRUE(IsDiscCutOut(user.Ok()));
}

TEST_F(MainWindow, StartOverAsksFirstAndThenGivesTheLayerBack) {
    CUser user(m_editor, m_scene);
    CutOut(user);
    user.Press(IDC_START_OVER);
    user.Answer(IDCANCEL);
    EXPECT_TRUE(IsCheckerboard(user.ColorAt(kOnGround)));

    user.Press(IDC_START_OVER);
    user.Answer(IDOK);
    user.WaitUntilIdle();
    EXPECT_FALSE(ShowsMark(user, kOnGreenStroke, kGreenMark));
    EXPECT_FALSE(user.IsEnabled(IDC_HISTORY_BACK));
    EXPECT_TRUE(SamePixels(user.Ok(), m_scene));
}

TEST_F(MainWindow, ASixteenBitLayerKeepsEveryBitOfItsColours) {
    const HostLayer deep = Deepened(m_scene);
    const HostLayer result = Edit(deep, [](CUser& user) { CutOut(user); });
    EXPECT_TRUE(IsDiscCutOut(result));
    for (LONG x = 0; x < deep.width; ++x) {
        for (int plane = 0; plane < 3; ++plane)
            ASSERT_EQ(SampleAt(result, {x, kOnDisc.y}, plane), SampleAt(deep, {x, kOnDisc.y}, plane)) << x;
    }
}

TEST_F(MainWindow, ASelectionsBoxIsShownAloneAndGoesBackToItsPlace) {
    constexpr RECT kBox = {100, 40, 200, 120};
    HostLayer layer = m_scene;
    for (LONG y = 0; y < layer.height; ++y) {
        for (LONG x = 0; x < layer.width; ++x)
            layer.selection.push_back(PtInRect(&kBox, {x, y}) ? 255 : 0);
    }
    CUser user(m_editor, layer, {kBox.right - kBox.left, kBox.bottom - kBox.top});
    EXPECT_EQ(user.ColorAt({3, 2}), ColorAt(layer, {kBox.left + 3, kBox.top + 2}));
    user.Press(IDC_TOOL_ERASER);
    Draw(user, {{0, 0}});

    const HostLayer result = user.Ok();
    EXPECT_EQ(AlphaAt(result, {kBox.left, kBox.top}), 0);
    EXPECT_TRUE(SameWhereUnselected(result, layer));
}

TEST_F(MainWindow, NothingOfOneInvocationReachesTheNext) {
    const auto work = [](CUser& user) {
        EXPECT_TRUE(user.IsChecked(IDC_TOOL_FOREGROUND_MARKER));
        for (const int button : {IDC_HISTORY_BACK, IDC_HISTORY_FORWARD, IDC_DELETE_MARKS, IDC_START_OVER})
            EXPECT_FALSE(user.IsEnabled(button)) << button;
        CutOut(user);
        Use(user, IDC_TOOL_DEFRINGE);
        Draw(user, {{kDiscCentre.x + kDiscRadius, kDiscCentre.y}});
    };
    const HostLayer first = Edit(m_scene, work);
    {
        // The opposite cut-out of another picture, with baked marks and a band, left in the middle of a stroke.
        HostLayer other = m_scene;
        std::ranges::rotate(other.pixels, other.pixels.begin() + 60 * other.planes);
        CUser user(m_editor, other);
        user.Press(IDC_TOOL_MAGIC_WAND);
        Draw(user, {{30, 80}, {90, 80}});
        Draw(user, {{10, 10}, {230, 10}}, EMouseButton::Right);
        Use(user, IDC_DELETE_MARKS);
        user.Press(IDC_TOOL_DEFRINGE);
        Draw(user, {{70, 80}});
        user.Press(IDC_TOOL_MAGIC_WAND);
        user.Stroke({kOnDisc});
        user.Mouse(WM_LBUTTONDOWN, user.ToClient(kDiscCentre), MK_LBUTTON);
    }
    EXPECT_TRUE(SamePixels(Edit(m_scene, work), first));
}

} // namespace
