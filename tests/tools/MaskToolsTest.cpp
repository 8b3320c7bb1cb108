// What Magic Fill, Refine Mask and Defringe have in common.
#include <random>

#include "ToolScenes.h"
#include "tools/defringe/CmdDefringe.h"
#include "tools/magicfill/CmdFisher.h"
#include "tools/refinemask/CmdCleanup.h"

namespace {

using enum EParameterId;

template <class Command>
using MaskTools = ToolTest<Command>;
using Commands = testing::Types<CCmdFisher, CCmdCleanup, CCmdDefringe>;
TYPED_TEST_SUITE(MaskTools, Commands);

// The sanitizers watch these runs for an alpha made from something that is not a number.
TYPED_TEST(MaskTools, EndCleanlyOnTinyFlatAndTransparentLayersWithAnyMarks) {
    std::mt19937 random(1);
    const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
    this->Set(Feathering, 0);
    for (int round = 0; round < 400; ++round) {
        const int width = 1 + below(3) * below(5);
        const int height = 1 + below(3) * below(5);
        const int levels = std::array{1, 2, 4, 256}[below(4)];
        const int alphas = below(2) * 255 + 1;
        const auto level = [&](int count) { return static_cast<uint8_t>(below(count)); };
        const CBandedImage layer = Painted(width, height, [&](int, int) {
            return BgraPixel{level(levels), level(levels), level(levels), level(alphas)};
        });
        const CBandedImage band = PaintedMask(width, height, [&](int, int) { return below(2) * 255; });
        this->Bind(IterAnnotation, &band);
        for (MarkPointList* points : {&this->m_background, &this->m_foreground}) {
            points->resize(below(3) * below(6));
            std::ranges::generate(*points, [&] { return MarkPoint{below(width), below(height)}; });
        }
        for (const EParameterId option : {ComplicatedColor, Sharpness, RemoveSpeckle, CleanupFillHoles, Contrast})
            this->Set(option, below(3) * 50);
        this->Set(BoundarySmoothing, below(2));

        const ECoreError code = this->ExecuteHere(layer, nullptr);
        const bool lacksASide = std::is_same_v<TypeParam, CCmdDefringe> && code == ECoreError::BadArgument;
        ASSERT_TRUE(code == ECoreError::None || lacksASide) << "round " << round << ", code " << ToCode(code);
    }
}

// The bar only moves forward, stays within 100 percent, and a run takes it close to the end.
TYPED_TEST(MaskTools, ReportProgressThatOnlyGrowsToTheEnd) {
    struct CRecordingProgress : CProgressRange {
        std::vector<int> percents;
    };
    const CBandedImage band =
        PaintedMask(150, 140, [](int x, int y) { return std::abs(SoftDisc::DistanceFromEdge(x, y)) < 7 ? 255 : 0; });
    this->Bind(IterAnnotation, &band);
    this->m_foreground = Stroke({40, 75}, {100, 75});
    this->m_background = Stroke({0, 5}, {149, 5});
    for (const EParameterId option : {RemoveSpeckle, CleanupFillHoles, Contrast})
        this->Set(option, 30);
    const CBandedImage cutOut =
        WithAlpha(SoftDisc::Picture(), [](int x, int y) { return SoftDisc::DistanceFromEdge(x, y) < 2 ? 255 : 0; });

    const CHurriedClock clock;
    CRecordingProgress progress;
    progress.SetOwner(&progress);
    progress.SetUpdateCallback([](CProgressRange& range, double) {
        static_cast<CRecordingProgress*>(range.Owner())->percents.push_back(range.Percent());
        return false;
    });
    ASSERT_EQ(this->ExecuteHere(cutOut, &progress), ECoreError::None);
    ASSERT_FALSE(progress.percents.empty());
    EXPECT_TRUE(std::ranges::is_sorted(progress.percents));
    EXPECT_GE(progress.percents.back(), 90);
    EXPECT_LE(progress.percents.back(), 100);
}

} // namespace
