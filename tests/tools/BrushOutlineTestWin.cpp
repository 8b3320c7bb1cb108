#include <gtest/gtest.h>

#include "platform/Handles.h"
#include "tools/brush/BrushAlpha.h"

namespace {

TEST(BrushOutline, IsCentredAtItsZoomAndVanishesWhenDrawnAgain) {
    constexpr int kSide = 40;
    const UniqueBitmap bitmap(CreateBitmap(kSide, kSide, 1, 32, nullptr));
    const UniqueMemoryDC dc(CreateCompatibleDC(nullptr));
    SelectObject(dc.Get(), bitmap.Get());
    PatBlt(dc.Get(), 0, 0, kSide, kSide, BLACKNESS);
    const auto drawnBounds = [&] {
        RECT bounds{};
        for (int i = 0; i < kSide * kSide; ++i) {
            const RECT pixel{i % kSide, i / kSide, i % kSide + 1, i / kSide + 1};
            if (GetPixel(dc.Get(), pixel.left, pixel.top) != 0)
                UnionRect(&bounds, &bounds, &pixel);
        }
        return std::array{bounds.left, bounds.top, bounds.right, bounds.bottom};
    };

    CBrushAlpha brush;
    brush.Build(6, 100, 100);
    const HGDIOBJ brushBefore = GetCurrentObject(dc.Get(), OBJ_BRUSH);
    brush.DrawOutline(dc.Get(), {20, 10}, 1.5);
    EXPECT_EQ(drawnBounds(), (std::array<LONG, 4>{15, 5, 26, 16}));
    EXPECT_EQ(GetROP2(dc.Get()), R2_COPYPEN);
    EXPECT_EQ(GetCurrentObject(dc.Get(), OBJ_BRUSH), brushBefore);
    brush.DrawOutline(dc.Get(), {20, 10}, 1.5);
    EXPECT_EQ(drawnBounds(), (std::array<LONG, 4>{}));
}

} // namespace
