#include "ui/views/DisplayComposition.h"

#include <gtest/gtest.h>

#include "support/DisplayOracle.h"
#include "support/TestImages.h"

namespace {

using enum EPixelType;

constexpr RECT kEverywhere = {0, 0, 1 << 30, 1 << 30};
constexpr DisplayLook kLook = {.checkerSize = 5,
                               .checkerColor1 = 0x2040F0,
                               .checkerColor2 = 0xC3CDD0,
                               .selectionColor = 0x801020FF,
                               .overlayColor = 0xD3F08010};

RECT Whole(const CBandedImage& image) {
    return {0, 0, image.Width(), image.Height()};
}

testing::AssertionResult ComposesAsExpected(const CBandedImage& picture, const RECT& visible, double zoom,
                                            const DisplayLook& look) {
    CBandedImage output;
    POINT corner;
    if (!RenderCompositeImage(picture, Whole(picture), visible, zoom, look, output, corner))
        return testing::AssertionFailure() << "nothing rendered";
    for (int y = 0; y < output.Height(); ++y) {
        for (int x = 0; x < output.Width(); ++x) {
            const uint8_t* pixel = output.Row(y) + 3 * x;
            if (RGB(pixel[2], pixel[1], pixel[0]) !=
                ExpectedDisplayColor(picture, zoom, look, corner.x + x, corner.y + y))
                return testing::AssertionFailure() << "differs at " << x << ", " << y << " at zoom " << zoom;
        }
    }
    return testing::AssertionSuccess();
}

TEST(DisplayComposition, MatchesTheOracleForEveryPictureOverlayAndZoom) {
    const CBandedImage selection = NoiseImage(61, 140, Grey8, 2);
    for (const EPixelType pictureType : {Bgra8, Bgr8, Grey8}) {
        for (const EPixelType overlayType : {NoType, Grey8, GreyAlpha8, Bgr8, Bgra8}) {
            const CBandedImage overlay = overlayType == NoType ? CBandedImage() : NoiseImage(61, 140, overlayType, 3);
            DisplayLook look = kLook;
            look.overlay = overlay.IsValid() ? &overlay : nullptr;
            look.selection = overlayType == Bgr8 ? nullptr : &selection;
            for (const double zoom : {0.1, 1.0 / 3, 0.37, 1.0, 1.5, 10.0})
                EXPECT_TRUE(ComposesAsExpected(NoiseImage(61, 140, pictureType), {3, 7, 70, 135}, zoom, look));
        }
    }
}

TEST(DisplayComposition, MixesEveryColorAtEveryAlphaExactly) {
    Bytes bytes;
    for (int i = 0; i < 256 * 256; ++i)
        bytes.insert(bytes.end(), {uint8_t(i), uint8_t(i), uint8_t(i), uint8_t(i >> 8)});
    const CBandedImage picture = ImageOfBytes(256, 256, Bgra8, bytes);
    EXPECT_TRUE(ComposesAsExpected(picture, kEverywhere, 1, {.checkerColor1 = 0xFF0001, .checkerColor2 = 0x7F80FE}));
    EXPECT_TRUE(ComposesAsExpected(picture, kEverywhere, 1, {.checkerColor1 = 0x7F80FE, .checkerColor2 = 0xFF0001}));
}

TEST(DisplayComposition, ReachesTheFarEndOfAVeryWidePicture) {
    const CBandedImage picture = NoiseImage(50000, 2, Bgra8);
    EXPECT_TRUE(ComposesAsExpected(picture, {499900, 0, 500100, 20}, 10, kLook));
    EXPECT_TRUE(ComposesAsExpected(picture, {16600, 0, 17000, 1}, 1.0 / 3, kLook)) << "the last columns are clamped";
}

TEST(DisplayComposition, RendersOnlyWhatIsVisibleOfTheSourceRectangle) {
    const CBandedImage picture = NoiseImage(20, 20, Bgr8);
    CBandedImage output;
    POINT corner = {};
    EXPECT_FALSE(RenderZoomedImage(picture, {0, 0, 4, 4}, {6, 0, 30, 30}, 1.5, output, corner));
    EXPECT_FALSE(output.IsValid());
    ASSERT_TRUE(RenderZoomedImage(picture, {3, 1, 9, 15}, {0, 2, 30, 20}, 1.5, output, corner));
    EXPECT_EQ(std::tuple(corner.x, corner.y, output.Width(), output.Height()), std::tuple(4L, 2L, 10, 18));
}

TEST(DisplayComposition, ZoomsIndexedPicturesAndChannelViewsWithoutTouchingThem) {
    CBandedImage alpha = ImageOfBytes(2, 1, Bgra8, {1, 2, 3, 4, 5, 6, 7, 8});
    alpha.SetChannelView(EChannel::Alpha);
    const struct {
        CBandedImage picture;
        Bytes row;
    } cases[] = {
        {alpha, {4, 4, 8, 8}},
        {ImageOfBytes(2, 1, Indexed1, {0x40}), {0, 0, 255, 255}},
        {ImageOfBytes(1, 1, Indexed8, {1 + 6 * 2 + 36 * 3}), {51, 102, 153, 51, 102, 153}},
    };
    for (const auto& [picture, row] : cases) {
        const CPixelType viewBefore = picture.ViewType();
        CBandedImage output;
        POINT corner;
        ASSERT_TRUE(RenderZoomedImage(picture, Whole(picture), {0, 0, 9, 1}, 2, output, corner));
        EXPECT_EQ(BytesOfImage(output), row);
        EXPECT_EQ(picture.ViewType(), viewBefore);
    }
}

TEST(DisplayComposition, ATintOfAnotherSizeIsIgnored) {
    const CBandedImage picture = NoiseImage(300, 300, Bgr8);
    const CBandedImage tiny = NoiseImage(1, 1, Grey8);
    DisplayLook look = kLook;
    look.selection = look.overlay = &tiny;
    CBandedImage output;
    POINT corner;
    ASSERT_TRUE(RenderCompositeImage(picture, Whole(picture), kEverywhere, 1, look, output, corner));
    EXPECT_EQ(BytesOfImage(output), BytesOfImage(picture));
}

} // namespace
