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

} // namespace
