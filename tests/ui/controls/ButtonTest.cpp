#include "ui/controls/ControlTest.h"
#include "ui/controls/StaticWithTooltip.h"
#include "ui/controls/TCButton.h"

namespace {

using enum EPictureButtonStyle;

constexpr RECT kButtonRect = {20, 20, 60, 60}; // the 16 x 16 pictures lie at 12..27
constexpr POINT kInside = {10, 10};
constexpr COLORREF kBackground = CRecordingFrame::kBackground;
constexpr COLORREF kOrange = RGB(200, 80, 40);

// The theme library reads the user's visual style when it is loaded, and a test's private registry has none.
class CVisualStyle : public testing::Environment {
    void SetUp() override { ASSERT_TRUE(LoadButtonThemes()); }
};
const testing::Environment* const kVisualStyle = testing::AddGlobalTestEnvironment(new CVisualStyle);

// Within the blend's rounding.
testing::AssertionResult IsNear(COLORREF actual, COLORREF expected) {
    for (const int shift : {0, 8, 16}) {
        if (std::abs(int(actual >> shift & 0xFF) - int(expected >> shift & 0xFF)) > 1)
            return testing::AssertionFailure() << std::hex << actual << " instead of " << expected << " (BBGGRR)";
    }
    return testing::AssertionSuccess();
}

class Button : public ControlTest {
protected:
    void Attach(PictureButtonSetup setup, const RECT& rect = kButtonRect, DWORD type = BS_PUSHBUTTON) {
        m_button.Destroy();
        m_frame.AddItem(L"BUTTON", kId, rect, type, L"Text");
        setup.control = kId;
        ASSERT_TRUE(m_button.Attach(m_frame, setup));
    }
    WindowPixels Look() const {
        m_button.Invalidate();
        return CaptureWindow(m_button.Handle());
    }
    void Click(POINT point) {
        MovePointer(m_button, point);
        Mouse(MOUSEEVENTF_LEFTDOWN);
        Mouse(MOUSEEVENTF_LEFTUP);
    }

    // Normal, hot, pressed, checked, disabled.
    std::vector<WindowPixels> FiveLooks() {
        std::vector<WindowPixels> looks = {Look()};
        MovePointer(m_button, kInside);
        looks.push_back(Look());
        Mouse(MOUSEEVENTF_LEFTDOWN);
        looks.push_back(Look());
        MovePointer(m_frame, kAway);
        Mouse(MOUSEEVENTF_LEFTUP);
        m_frame.Focus();
        m_button.m_toggle = true;
        m_button.SetCheck(true);
        looks.push_back(Look());
        m_button.SetCheck(false);
        m_button.Enable(false);
        looks.push_back(Look());
        return looks;
    }

    CTCButton m_button;
};

TEST_F(Button, BlendsItsPictureByState) {
    Attach({.picture = IDP_TEST_ORANGE, .style = StyleFlat});
    const auto looks = FiveLooks();
    const auto& [normal, hot, pressed, checked, disabled] = std::tie(looks[0], looks[1], looks[2], looks[3], looks[4]);

    EXPECT_EQ(normal.At(0, 0), kBackground);
    EXPECT_EQ(normal.At(11, 11), kBackground);
    EXPECT_TRUE(IsNear(normal.At(12, 12), RGB(178, 97, 57))); // 200/255 of the way to orange
    EXPECT_EQ(hot.At(0, 0), kBackground);
    EXPECT_EQ(hot.At(12, 12), kOrange);

    // A dark frame around a gradient, which is 200 in row 20. The pressed picture has moved, and is multiplied.
    EXPECT_EQ(pressed.At(0, 0), RGB(60, 60, 60));
    EXPECT_EQ(pressed.At(12, 20), RGB(200, 200, 200));
    EXPECT_TRUE(IsNear(pressed.At(28, 20), RGB(157, 63, 31)));
    EXPECT_EQ(checked.At(28, 20), RGB(200, 200, 200));
    EXPECT_TRUE(IsNear(checked.At(12, 20), RGB(200, 106, 75)));

    // The background's hue, part of the way from its lightness (130) to the picture's (120).
    EXPECT_TRUE(IsNear(disabled.At(20, 20), RGB(96, 156, 116)));
}

TEST_F(Button, HasFiveDifferentLooksInEveryStyleThemedAndClassic) {
    std::vector<WindowPixels> themedFaces;
    for (const bool themed : {true, false}) {
        for (const EPictureButtonStyle style : {StyleThemed, StyleFlat, StyleBevel}) {
            SCOPED_TRACE(testing::Message() << "themed " << themed << ", style " << int(style));
            Attach({.picture = IDP_TEST_ORANGE, .style = style});
            EnableButtonThemes(themed);
            const auto looks = FiveLooks();
            for (const WindowPixels& look : looks)
                EXPECT_EQ(std::ranges::count(looks, look), 1);
            if (style == StyleThemed)
                themedFaces.push_back(looks[0]);
        }
    }
    EXPECT_EQ(themedFaces[1].At(39, 20), GetSysColor(COLOR_3DDKSHADOW));
    EXPECT_NE(themedFaces[0], themedFaces[1]);
}

// In a 40-pixel button the lines run along the rectangle 1 pixel inside the edge, the mid-grey ones along the one 2
// inside, both taken as GDI rectangles: the right and bottom lines lie on the edge and 1 pixel inside it.
TEST_F(Button, BevelIsLitFromTheTopLeftAndSunkWhilePressed) {
    constexpr COLORREF kWhite = RGB(255, 255, 255), kMiddle = RGB(128, 128, 128), kDark = RGB(40, 40, 40);
    Attach({.picture = IDP_TEST_ORANGE, .style = StyleBevel});
    const auto looks = FiveLooks();
    const WindowPixels &normal = looks[0], &pressed = looks[2];
    const std::tuple<const WindowPixels&, int, int, COLORREF> pixels[] = {
        {normal, 1, 20, kWhite},      {normal, 20, 1, kWhite},        {normal, 20, 39, kDark},
        {normal, 39, 20, kDark},      {normal, 20, 38, kMiddle},      {normal, 38, 20, kMiddle},
        {normal, 2, 20, kBackground}, {pressed, 1, 20, kDark},        {pressed, 20, 1, kDark},
        {pressed, 20, 39, kWhite},    {pressed, 39, 20, kWhite},      {pressed, 2, 20, kMiddle},
        {pressed, 20, 2, kMiddle},    {pressed, 20, 38, kBackground},
    };
    for (const auto& [look, x, y, color] : pixels)
        EXPECT_EQ(look.At(x, y), color) << (&look == &normal ? "normal" : "pressed") << " at " << x << ", " << y;
}

TEST_F(Button, PictureOnlyStyleSwapsThePictureWhilePressed) {
    Attach({.picture = IDP_TEST_ORANGE, .pressedPicture = IDP_TEST_BLUE, .style = StylePictureOnly});
    const WindowPixels pressed = FiveLooks()[2];
    EXPECT_TRUE(IsNear(pressed.At(12, 12), RGB(16, 50, 94)));
    EXPECT_EQ(pressed.At(28, 28), kBackground);

    Attach({.picture = IDP_TEST_ORANGE, .style = StylePictureOnly});
    EXPECT_EQ(FiveLooks()[2].At(20, 20), kBackground);
}

TEST_F(Button, ShowsThePartOfTheParentThatLiesBehindIt) {
    m_frame.m_painted = {25, 26, 400, 300};
    Attach({.picture = IDP_TEST_ORANGE, .style = StyleFlat});
    const WindowPixels look = Look();
    EXPECT_EQ(look.At(5, 6), kBackground);
    EXPECT_EQ(look.At(4, 6), RGB(0, 0, 0));
    EXPECT_EQ(look.At(5, 5), RGB(0, 0, 0));
}

TEST_F(Button, ClipsAPictureThatReachesOutsideAndCanFitItselfToIt) {
    for (const LONG side : {1, 9, 16}) {
        Attach({.picture = IDP_TEST_ORANGE, .style = StyleThemed}, {20, 20, 20 + side, 20 + side});
        MovePointer(m_button, {0, 0});
        Mouse(MOUSEEVENTF_LEFTDOWN);
        EXPECT_EQ(Look().At(side - 1, side - 1), kOrange) << side;
        Mouse(MOUSEEVENTF_LEFTUP);
    }
    m_button.FitToPicture();
    const RECT fitted = m_frame.ItemRect(kId);
    const RECT expected = {20, 20, 40, 40};
    EXPECT_TRUE(EqualRect(&fitted, &expected));
}

TEST_F(Button, IsPlainWithItsTextWhenThePictureIsMissingOrDamaged) {
    EXPECT_TRUE(m_button.LoadImage(IDP_TEST_MISSING).Is(ECoreError::ResourceMissing));
    for (const UINT picture : {IDP_TEST_MISSING, IDP_TEST_NOT_PNG}) {
        Attach({.picture = picture, .style = StylePictureOnly});
        const WindowPixels withText = Look();
        EXPECT_NE(withText.At(5, 5), kBackground);
        m_button.SetText(L"");
        EXPECT_NE(Look(), withText);
    }
}

TEST_F(Button, DrawsNoMoreOfItsCaptionThanTheLimit) {
    Attach({.picture = IDP_TEST_ORANGE, .style = StylePictureOnly});
    const WindowPixels bare = Look();
    m_button.m_caption.assign(CTCButton::kMaxCaptionLength, L'W');
    const WindowPixels full = Look();
    EXPECT_NE(full, bare);
    m_button.m_caption.append(1001, L'i');
    EXPECT_EQ(Look(), full);
}

// Apply says Abort during a run.
TEST_F(Button, CanTakeItsCaptionFromItsText) {
    Attach({.picture = IDP_TEST_ORANGE, .style = StylePictureOnly, .captionFromText = true}, {20, 20, 100, 60});
    const WindowPixels text = Look();
    m_button.SetText(L"Other");
    const WindowPixels other = Look();
    EXPECT_NE(other, text);
    m_button.m_captionFromText = false;
    m_button.m_caption = L"Other";
    EXPECT_EQ(Look(), other);
}

TEST_F(Button, ReportsOneClickPerReleaseInside) {
    Attach({.picture = IDP_TEST_ORANGE}, kButtonRect, BS_AUTOCHECKBOX);
    MovePointer(m_button, kInside);
    Mouse(MOUSEEVENTF_LEFTDOWN);
    const WindowPixels pressed = Look();
    MovePointer(m_frame, kAway);
    EXPECT_NE(Look(), pressed);
    MovePointer(m_button, kInside);
    EXPECT_EQ(Look(), pressed);
    MovePointer(m_frame, kAway);
    Mouse(MOUSEEVENTF_LEFTUP);
    EXPECT_EQ(m_frame.TakeCodes(), Codes{});
    EXPECT_FALSE(m_button.GetCheck());
    EXPECT_FALSE(GetCapture());

    Click({26, 26});
    EXPECT_EQ(m_frame.TakeCodes(), Codes{BN_CLICKED});
    EXPECT_TRUE(m_button.GetCheck());
    EXPECT_TRUE(m_button.m_cornerClicked);
    Click({5, 26});
    EXPECT_FALSE(m_button.GetCheck());
    EXPECT_FALSE(m_button.m_cornerClicked);

    m_frame.TakeCodes();
    m_button.Send(WM_KEYDOWN, VK_SPACE);
    m_button.Send(WM_KEYUP, VK_SPACE);
    EXPECT_EQ(m_frame.TakeCodes(), Codes{BN_CLICKED});
    EXPECT_FALSE(m_button.GetCheck());
}

TEST_F(Button, LetsGoOfTheMouseWhenInterrupted) {
    const std::function<void()> interruptions[] = {
        [&] { m_button.Send(WM_CANCELMODE); },
        [&] { m_button.Enable(false), m_button.Enable(true); },
        [&] { SetCapture(m_frame.Handle()), ReleaseCapture(); },
    };
    Attach({.picture = IDP_TEST_ORANGE, .style = StylePictureOnly});
    const WindowPixels idle = Look();
    for (const auto& interrupt : interruptions) {
        m_button.Send(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
        ASSERT_NE(Look(), idle);
        interrupt();
        EXPECT_FALSE(GetCapture());
        EXPECT_EQ(Look(), idle);
    }
}

TEST_F(Button, AThousandRepaintsLeakNoGdiObject) {
    Attach({.picture = IDP_TEST_ORANGE, .caption = IDS_TEST_CAPTION});
    EXPECT_EQ(GdiObjectsLeakedBy(1000,
                                 [&](int round) {
                                     EnableButtonThemes(round % 3 == 0);
                                     m_button.m_style = static_cast<EPictureButtonStyle>(round % 4);
                                     m_button.m_toggle = true;
                                     m_button.SetCheck(round % 5 == 0);
                                 }),
              0);
}

TEST_F(Button, ShowsItsTooltipAfterAHoverWithoutTakingFocusOrClicks) {
    Attach({.picture = IDP_TEST_ORANGE, .tooltip = IDS_TEST_TIP});
    const CToolTipWnd& tip = m_button.Tip();
    MovePointer(m_button, {2, 2});
    EXPECT_FALSE(tip.IsVisible());
    ASSERT_TRUE(PumpUntil([&] { return tip.IsVisible(); }));
    EXPECT_EQ(tip.PreparedText(), L"Cut && keep\nSecond line");
    EXPECT_EQ(m_frame.RectOf(tip.Handle()).left, kButtonRect.left + 2 + 8);
    EXPECT_EQ(m_frame.RectOf(tip.Handle()).top, kButtonRect.top + 2 + 8);
    EXPECT_EQ(GetActiveWindow(), m_frame.Handle());

    Click({20, 20}); // under the tip
    EXPECT_EQ(m_frame.TakeCodes(), Codes{BN_CLICKED});

    MovePointer(m_frame, kAway);
    EXPECT_TRUE(PumpUntil([&] { return !tip.IsVisible(); }));
    m_button.Destroy();
    EXPECT_FALSE(tip.HasWindow());
}

// The matte button's popup opens below it, where its tip would lie.
TEST_F(Button, HidesItsTooltipOnAClickUntilThePointerHasLeft) {
    Attach({.picture = IDP_TEST_ORANGE, .tooltip = IDS_TEST_TIP});
    const CToolTipWnd& tip = m_button.Tip();
    MovePointer(m_button, {2, 2});
    ASSERT_TRUE(PumpUntil([&] { return tip.IsVisible(); }));
    const auto pumpFor = [](ULONGLONG milliseconds) {
        const ULONGLONG end = GetTickCount64() + milliseconds;
        (void)PumpUntil([end] { return GetTickCount64() > end; });
    };
    Click({20, 20});
    EXPECT_FALSE(tip.IsVisible());
    MovePointer(m_button, {22, 22});
    pumpFor(1200);
    EXPECT_FALSE(tip.IsVisible());

    MovePointer(m_frame, kAway);
    pumpFor(700);
    MovePointer(m_button, {2, 2});
    EXPECT_TRUE(PumpUntil([&] { return tip.IsVisible(); }));
}

class ToolTip : public ControlTest {};

TEST_F(ToolTip, OfAStaticShowsItsCurrentTextCutToTheLimit) {
    CStaticWithTooltip hint;
    m_frame.AddItem(L"STATIC", kId, kButtonRect);
    ASSERT_TRUE(hint.SubclassDlgItem(kId, m_frame));
    MovePointer(hint, kInside);
    hint.SetText(std::wstring(600, L'i'));
    ASSERT_TRUE(PumpUntil([&] { return hint.Tip().IsVisible(); }));
    EXPECT_EQ(hint.Tip().PreparedText(), std::wstring(CToolTipWnd::kMaxTextLength, L'i'));
}

TEST_F(ToolTip, GrowsWithItsLinesAndStaysOnTheScreen) {
    CToolTipWnd tip;
    ASSERT_TRUE(tip.Create(m_frame));
    const POINT corner = {GetSystemMetrics(SM_CXVIRTUALSCREEN), GetSystemMetrics(SM_CYVIRTUALSCREEN)};
    tip.PrepareText(corner, L"one");
    tip.Show();
    const RECT oneLine = tip.WindowRect();
    EXPECT_EQ(oneLine.right, corner.x);
    EXPECT_EQ(oneLine.bottom, corner.y);

    tip.PrepareText(corner, "one\none");
    tip.Show();
    EXPECT_EQ(tip.PreparedText(), L"one\none");
    EXPECT_EQ(tip.WindowRect().left, oneLine.left);
    EXPECT_LT(tip.WindowRect().top, oneLine.top);
}

} // namespace
