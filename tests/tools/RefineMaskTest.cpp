#include "ToolScenes.h"
#include "tools/filters/WindowFilters.h"
#include "tools/refinemask/CmdCleanup.h"
#include "tools/refinemask/RefineStages.h"

namespace {

using enum EParameterId;

class RefineMask : public ToolTest<CCmdCleanup> {
protected:
    RefineMask() { Set(Feathering, 0); }

    void UseEveryStage() {
        for (const auto& [id, value] : {std::pair{RemoveSpeckle, 30},
                                        {CleanupFillHoles, 30},
                                        {BoundarySmoothing, 3},
                                        {Contract, 2},
                                        {Feathering, 2},
                                        {Contrast, 3}})
            Set(id, value);
    }
};

// Feathering as one pass over whole images.
CBandedImage PlainlyFeathered(const CBandedImage& image, int passes) {
    const auto solid = [&](int x, int y) { return PixelAt(image, x, y).alpha > 200 ? 255 : 0; };
    CBandedImage cover = PaintedMask(image.Width(), image.Height(), solid);
    int window = 3 * passes;
    BoxMeanFilter(nullptr, cover, cover, window);
    CBandedImage blurred;
    blurred.CopyFrom(image);
    window = 3;
    for (int pass = 0; pass < passes; ++pass)
        BoxMeanFilter(nullptr, blurred, blurred, window);

    return Painted(image.Width(), image.Height(), [&](int x, int y) {
        const BgraPixel sharp = PixelAt(image, x, y);
        const BgraPixel soft = PixelAt(blurred, x, y);
        if (cover.Row(y)[x] <= 100)
            return soft.alpha > 10 ? soft : sharp;
        const double q = std::min(std::abs(cover.Row(y)[x] - solid(x, y)) / 255.0 * 4, 1.0);
        const auto mix = [q](int a, int b) { return static_cast<uint8_t>(a * q + b * (1 - q)); };
        return BgraPixel{mix(soft.blue, sharp.blue), mix(soft.green, sharp.green), mix(soft.red, sharp.red),
                         mix(soft.alpha, sharp.alpha)};
    });
}

TEST(FeatherMaskBorder, LeavesNoSeamBetweenItsStripsEvenInPlace) {
    for (const auto& [width, height, passes] :
         {std::array{20, 129, 1}, {20, 200, 2}, {20, 65, 5}, {20, 330, 12}, {2, 140, 3}, {1, 1, 1}}) {
        const CBandedImage noise = NoiseImage(width, height, EPixelType::Bgra8);
        CBandedImage image = WithAlpha(
            noise, [&](int x, int y) { return std::clamp(PixelAt(noise, x, y).alpha * 3 - 25 * x + 100, 0, 255); });
        const Bytes expected = BytesOfImage(PlainlyFeathered(image, passes));
        CBandedImage separate;
        FeatherMaskBorder(nullptr, image, separate, passes);
        FeatherMaskBorder(nullptr, image, image, passes);
        EXPECT_EQ(BytesOfImage(separate), expected) << height;
        EXPECT_EQ(BytesOfImage(image), expected) << height;
    }
}

TEST(RefineStages, RefuseAMissingOrUnfitImage) {
    const CBandedImage grey = NoiseImage(9, 9, EPixelType::Grey8);
    CBandedImage smaller = NoiseImage(9, 8, EPixelType::Grey8);
    CBandedImage empty;
    EXPECT_EQ(SmoothMaskEdges(nullptr, {}, empty, 9).Code(), ECoreError::BadArgument);
    EXPECT_EQ(FeatherMaskBorder(nullptr, grey, empty, 1).Code(), ECoreError::BadArgument);
    EXPECT_EQ(ApplyContrastCurve(nullptr, grey, smaller, 2).Code(), ECoreError::BadArgument);
}

TEST_F(RefineMask, ContrastRunsFromNoChangeToAThreshold) {
    const CBandedImage ramp = WithAlpha(NoiseImage(256, 1, EPixelType::Bgra8), [](int x, int) { return x; });
    for (const int unchanged : {0, 1}) {
        Set(Contrast, unchanged);
        EXPECT_EQ(BytesOfImage(Result(ramp)), BytesOfImage(ramp));
    }
    Set(Contrast, 100);
    const Bytes alphas = AlphaBytes(Result(ramp));
    EXPECT_TRUE(std::ranges::is_sorted(alphas));
    EXPECT_EQ((Bytes{alphas[124], alphas[128], alphas[134]}), (Bytes{0, 128, 255}));
}

TEST_F(RefineMask, SpecklesAndHolesGoUnlessMarkedAndTheViewKeepsTheMarks) {
    // Opaque on the right; two single pixels on either side are the other way round.
    const auto alphaWithOdd = [](bool upperPair) {
        return [upperPair](int x, int y) {
            return (x >= 20) != (x % 20 == 10 && (y == 20 || (upperPair && y == 5))) ? 255 : 0;
        };
    };
    const CBandedImage original = WithAlpha(NoiseImage(40, 30, EPixelType::Bgra8), [](int, int) { return 250; });
    const CBandedImage marks = MakeMarkImage(40, 30);
    Bind(IterForeBackMask, &marks);
    m_foreground = {{10, 20}};
    m_background = {{30, 20}};
    Set(RemoveSpeckle, 20);
    Set(CleanupFillHoles, 20);

    Bytes expected = AlphaBytes(WithAlpha(original, alphaWithOdd(false)));
    expected[5 * 40 + 30] = 250;
    EXPECT_EQ(AlphaBytes(Result(WithAlpha(original, alphaWithOdd(true)), original)), expected);
    EXPECT_EQ((Bytes{marks.Row(20)[10], marks.Row(20)[30]}), (Bytes{255, 0}));
}

// On 8 x 14 pixels, a strength of 9 gives a limit of 9.50004 pixels before rounding: 10.
TEST_F(RefineMask, RoundsTheSizeLimitToTheNearestPixel) {
    Set(RemoveSpeckle, 9);
    for (const auto& [size, stays] : {std::pair{10, false}, {11, true}}) {
        const CBandedImage input = WithAlpha(NoiseImage(8, 14, EPixelType::Bgra8), [size](int x, int y) {
            return x >= 3 && x < 5 && y >= 2 && (y - 2) * 2 + (x - 3) < size ? 255 : 0;
        });
        const Bytes expected = stays ? AlphaBytes(input) : Bytes(8 * 14, 0);
        EXPECT_EQ(AlphaBytes(Result(input)), expected) << size;
    }
}

TEST_F(RefineMask, GivesTheSamePixelsInEveryBuild) {
    const CBandedImage photo = LoadPhoto("chelsea");
    const CBandedImage input =
        WithAlpha(photo, [&](int x, int y) { return std::clamp(PixelAt(photo, x, y).red * 8 - 1000, 0, 255); });
    UseEveryStage();
    EXPECT_EQ(Fingerprint(Result(input, photo)), 0x99E2B084U);
}

TEST_F(RefineMask, NeedsRoomForItsSizesAndMarksOnItsRows) {
    const struct {
        EParameterId option;
        int largest;
    } cases[] = {{Feathering, 1}, {Contract, 4}, {BoundarySmoothing, 5}};
    const CBandedImage input = NoiseImage(5, 40, EPixelType::Bgra8);
    for (const auto& c : cases) {
        Set(c.option, c.largest + 1);
        EXPECT_EQ(RunCommand(m_command, input).code, -1);
        Set(c.option, c.largest);
        EXPECT_EQ(RunCommand(m_command, input).code, 0);
    }
    m_background = {{2, 40}};
    EXPECT_EQ(RunCommand(m_command, input).code, 101);
}

TEST_F(RefineMask, StopsAtEveryStage) {
    UseEveryStage();
    ExpectStopsAtEveryStage(WithAlpha(SoftDisc::Picture(), SoftDisc::TrueAlpha));
}

} // namespace
