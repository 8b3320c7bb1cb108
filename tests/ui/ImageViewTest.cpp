#include "ui/views/ImageView.h"

#include <cmath>

#include "support/DisplayOracle.h"
#include "support/TestImages.h"
#include "support/WindowTest.h"

namespace {

using enum EPixelType;

constexpr SIZE kViewSize = {200, 150};

std::pair<LONG, LONG> Pair(POINT point) {
    return {point.x, point.y};
}

class ImageView : public WindowTest, public VImageViewHost, public VImageViewEvent {
protected:
    void Open(int width, int height) {
        m_result = NoiseImage(width, height, Bgra8, 1);
        m_original = NoiseImage(width, height, Bgra8, 2);
        ASSERT_TRUE(m_view.Create(WS_CHILD | WS_VISIBLE, {0, 0, kViewSize.cx, kViewSize.cy}, m_frame.Handle(), 1));
        m_view.m_host = this;
        m_view.m_event = this;
        m_view.OnInitialUpdate();
    }

    testing::AssertionResult Shows(const CBandedImage& picture) {
        const DisplayLook look = {m_view.m_checkerSize,    m_view.m_checkerColor1,
                                  m_view.m_checkerColor2,  m_selection.IsValid() ? &m_selection : nullptr,
                                  m_view.m_selectionColor, m_view.m_overlay,
                                  m_view.m_overlayColor};
        const double zoom = m_view.GetZoom();
        const POINT corner = m_view.ImageToClient({0, 0});
        const RECT zoomed = {0, 0, LONG(std::ceil(picture.Width() * zoom)), LONG(std::ceil(picture.Height() * zoom))};
        const WindowPixels pixels = CaptureWindow(m_view.Handle());
        for (int y = 0; y < pixels.size.cy; ++y) {
            for (int x = 0; x < pixels.size.cx; ++x) {
                const POINT at = {x - corner.x, y - corner.y};
                if (pixels.At(x, y) != (PtInRect(&zoomed, at) ? ExpectedDisplayColor(picture, zoom, look, at.x, at.y)
                                                              : GetSysColor(COLOR_WINDOW)))
                    return testing::AssertionFailure() << "differs at " << x << ", " << y << " at zoom " << zoom;
            }
        }
        return testing::AssertionSuccess();
    }

    CBandedImage* GetResultImage() override { return &m_result; }
    CBandedImage* GetSelectionMask() override { return &m_selection; }
    CBandedImage* GetOriginalImage() override { return &m_original; }
    void OnZoomChanged(double zoom) override { m_zooms.push_back(zoom); }

    CBandedImage m_result;
    CBandedImage m_original;
    CBandedImage m_selection;
    std::vector<double> m_zooms;
    CTestFrame m_frame;
    CImageView m_view;
};

TEST_F(ImageView, ShowsEachModeAtEachZoomAndAfterScrolling) {
    Open(301, 140);
    CBandedImage alphaView = m_result;
    alphaView.SetChannelView(EChannel::Alpha);
    const CBandedImage alpha = ImageOfBytes(301, 140, Grey8, BytesOfImage(alphaView));
    const CBandedImage overlay = NoiseImage(301, 140, Grey8, 3);
    const std::pair<EViewMode, const CBandedImage&> modes[] = {
        {EViewMode::Result, m_result}, {EViewMode::Mask, alpha}, {EViewMode::Original, m_original}};
    for (const bool tinted : {false, true}) {
        m_selection = tinted ? NoiseImage(301, 140, Grey8, 4) : CBandedImage();
        m_view.m_overlay = tinted ? &overlay : nullptr;
        for (const auto& [mode, picture] : modes) {
            m_view.m_viewMode = mode;
            for (const double zoom : {0.37, 0.8, 7.0}) {
                m_view.SetZoom(zoom, {150, 100});
                EXPECT_TRUE(Shows(picture));
                // This repaints only the strips that come into view.
                m_view.ScrollToPosition({m_view.GetScrollPosition().x - 13, m_view.GetScrollPosition().y + 9});
                EXPECT_TRUE(Shows(picture));
            }
            EXPECT_FALSE(m_result.HasView());
        }
    }
}

TEST_F(ImageView, ShowsTheWindowColorWithoutAPicture) {
    Open(10, 10);
    m_result.Clear();
    EXPECT_TRUE(Shows(m_result));
    EXPECT_EQ(m_view.GetFitZoom(), 1.0);
}

TEST_F(ImageView, StepsThroughTheLevelsAndStopsAtTheirEnds) {
    Open(10, 10);
    const struct {
        double from;
        EZoomStep step;
        std::vector<double> reported;
    } cases[] = {
        {0.37, EZoomStep::In, {0.5}},   {0.37, EZoomStep::Out, {1.0 / 3}}, {1, EZoomStep::In, {1.5}},
        {1, EZoomStep::Out, {2.0 / 3}}, {10, EZoomStep::In, {}},           {0.1, EZoomStep::Out, {}},
        {0.03, EZoomStep::Out, {}},     {15, EZoomStep::Out, {10}},
    };
    for (const auto& [from, step, reported] : cases) {
        m_view.SetZoom(from, kNoAnchor);
        m_zooms.clear();
        m_view.StepZoom(step, kNoAnchor);
        EXPECT_EQ(m_zooms, reported) << from;
    }
}

TEST_F(ImageView, FitsAndCentresThePicture) {
    Open(50, 100);
    EXPECT_EQ(m_view.GetFitZoom(), 1.5);
    m_view.SetZoom(4, kNoAnchor);
    EXPECT_EQ(m_view.GetFitZoom(), 1.5) << "the scroll bars of this zoom do not count";
    m_view.SetZoom(1.5, kNoAnchor);
    EXPECT_EQ(Pair(m_view.GetImageOffset()), Pair({62, 0}));
    EXPECT_EQ(Pair(m_view.ClientToImage({62 + 31, 31})), Pair({20, 20}));
    EXPECT_EQ(Pair(m_view.ImageToClient({21, 21})), Pair({62 + 31, 31}));
}

TEST_F(ImageView, ZoomingOutBringsTheAnchoredPixelToTheMiddle) {
    Open(1000, 1000);
    m_view.SetZoom(4, kNoAnchor);
    // Further than the smaller scroll area reaches.
    m_view.ScrollToPosition({3000, 2400});
    m_view.SetZoom(2, {40, 80});
    const SIZE client = m_view.ClientSize();
    EXPECT_EQ(Pair(m_view.ImageToClient({760, 620})), Pair({client.cx / 2, client.cy / 2}));

    const POINT before = m_view.GetScrollPosition();
    m_view.SetZoom(3, kNoAnchor);
    EXPECT_EQ(Pair(m_view.GetScrollPosition()), Pair(before));
}

TEST_F(ImageView, PansUntilTheReleaseAndStopsAtTheEdges) {
    Open(1000, 1000);
    m_view.ScrollToPosition({100, 20});
    m_view.Post(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(-30, 100));
    m_view.Post(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(-40, 95));
    m_view.Post(WM_LBUTTONUP);
    m_view.Post(WM_MOUSEMOVE, 0, MAKELPARAM(0, 0));
    m_view.TrackPan({50, 50});
    EXPECT_EQ(Pair(m_view.GetScrollPosition()), Pair({190, 5}));
    EXPECT_FALSE(m_view.HasCapture());
}

TEST_F(ImageView, PanningEndsWithTheCaptureAndPassesAQuitRequestOn) {
    Open(10, 10);
    m_view.Post(WM_CANCELMODE);
    m_view.TrackPan({});

    PostQuitMessage(3);
    m_view.TrackPan({});
    EXPECT_FALSE(m_view.HasCapture());
    MSG message = {};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) && message.message != WM_QUIT)
        DispatchMessageW(&message);
    EXPECT_EQ(std::pair(message.message, message.wParam), std::pair(UINT{WM_QUIT}, WPARAM{3}));
}

} // namespace
