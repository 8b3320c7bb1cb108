#include "ToolScenes.h"
#include "tools/brush/BrushHolder.h"
#include "tools/brush/BrushStamps.h"
#include "tools/brush/Contour.h"
#include "tools/eraser/CmdAlpha.h"

namespace {

using Points = std::vector<std::pair<int, int>>;

Points AsPairs(const std::vector<POINT>& points) {
    Points pairs;
    for (const POINT& point : points)
        pairs.emplace_back(point.x, point.y);
    return pairs;
}

CBrushAlpha MakeBrush(int size, int hardness, int opacity) {
    CBrushAlpha brush;
    brush.Build(size, hardness, opacity);
    return brush;
}

int WeightAt(const CBrushAlpha& brush, POINT centre, int x, int y) {
    const RECT rect = brush.StampRect(centre);
    return PtInRect(&rect, {x, y}) ? brush.Mask().Row(y - rect.top)[x - rect.left] : 0;
}

int Mixed(int from, int to, int weight) {
    return to > from ? from + ((to - from) * weight + 128) / 255 : to + ((from - to) * (255 - weight) + 128) / 255;
}

TEST(Brush, AHardOneIsADiscWithItsRim) {
    const CBrushAlpha brush = MakeBrush(6, 100, 100);
    const auto disc = [](int x, int y) { return (x - 3) * (x - 3) + (y - 3) * (y - 3) <= 9 ? 255 : 0; };
    EXPECT_EQ(BytesOfImage(brush.Mask()), BytesOfImage(PaintedMask(7, 7, disc)));
    ASSERT_EQ(brush.Outline().size(), 21U);
    EXPECT_EQ(AsPairs(brush.Outline()).front(), std::pair(4, 1));
}

TEST(Brush, HasTheSideThePeakAndTheReachOfItsSettings) {
    const struct {
        int size, hardness, opacity, side, peak, firstSetRow;
        uint32_t fingerprint;
    } cases[] = {
        {7, 0, 100, 13, 248, 1, 0xFAA8B117U},  {50, 50, 1, 69, 3, 10, 0xC1E06F5AU},
        {50, 50, 50, 69, 128, 2, 0x13D215BFU}, {300, 0, 100, 525, 255, 12, 0x4CCEBC06U},
        {9, 100, 255, 9, 255, 0, 0xE8C20DD6U},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        const CBrushAlpha brush = MakeBrush(c.size, c.hardness, c.opacity);
        ASSERT_EQ(brush.Size(), c.side);
        EXPECT_EQ(brush.Mask().Row(c.side / 2)[c.side / 2], c.peak);
        EXPECT_EQ(std::ranges::min(brush.Outline(), {}, &POINT::y).y, c.firstSetRow);
        EXPECT_EQ(Fingerprint(brush.Mask()), c.fingerprint);
    }
}

TEST(Brush, ItsOutlineIsClosedAndEnclosesExactlyItsPixels) {
    for (int size = 6; size < 40; ++size) {
        const CBrushAlpha brush = MakeBrush(size, size * 37 % 101, 1 + size * 13 % 100);
        const Points outline = AsPairs(brush.Outline());
        int area = 0;
        for (size_t i = 1; i < outline.size(); ++i) {
            const auto [x, y] = outline[i];
            ASSERT_NE(x == outline[i - 1].first, y == outline[i - 1].second) << size;
            area += x * (y - outline[i - 1].second);
        }
        EXPECT_EQ(outline.front(), outline.back()) << size;
        EXPECT_EQ(area, std::ranges::count_if(BytesOfImage(brush.Mask()), [](int weight) { return weight != 0; }))
            << size;
    }
}

TEST(Contour, GoesClockwiseFromAnyPixelOfTheRegion) {
    const CBandedImage block = PaintedMask(4, 4, [](int x, int y) { return x % 3 != 0 && y % 3 != 0; });
    std::vector<POINT> chain;
    EXPECT_EQ(TraceContour(block, {1, 2}, 4, 4, chain), 0);
    EXPECT_EQ(AsPairs(chain), (Points{{2, 1}, {2, 2}, {1, 2}, {1, 1}, {2, 1}}));
    EXPECT_EQ(AsPairs(OutlineOfChain(chain)), (Points{{2, 1}, {3, 1}, {3, 3}, {1, 3}, {1, 1}, {2, 1}}));
}

TEST(Contour, NeedsAGreyImageAndARegion) {
    const CBandedImage dot = PaintedMask(3, 3, [](int x, int y) { return x == 1 && y == 2; });
    std::vector<POINT> chain;
    EXPECT_EQ(TraceContour(NoiseImage(3, 3, EPixelType::Bgr8), {1, 2}, 3, 3, chain), 162);
    for (const POINT start : {POINT{0, 0}, {3, 2}, {1, -1}, {1, 2}})
        EXPECT_EQ(TraceContour(dot, start, 3, 3, chain), 101);
    EXPECT_EQ(AsPairs(OutlineOfChain(chain)), (Points{{1, 2}}));
}

// Inside, over two corners, and beside the image.
constexpr POINT kCentres[] = {{30, 25}, {0, 0}, {65, 45}, {-100, 20}};

// A layer of one pixel, one row or one column as well.
constexpr SIZE kLayerSizes[] = {{60, 50}, {1, 1}, {9, 1}, {1, 9}};

TEST(BrushStamps, EraseAndRestoreByWeightAndSelection) {
    const CBrushAlpha brush = MakeBrush(40, 40, 100);
    for (const auto [width, height] : kLayerSizes) {
        const CBandedImage before = NoiseImage(width, height, EPixelType::Bgra8, 1);
        const CBandedImage original = NoiseImage(width, height, EPixelType::Bgra8, 2);
        for (const CBandedImage& selection : {CBandedImage(), NoiseImage(width, height, EPixelType::Grey8, 3)}) {
            const auto selected = [&](int x, int y) { return selection.IsValid() ? selection.Row(y)[x] : 255; };
            for (const POINT centre : kCentres) {
                CBandedImage image;
                image.CopyFrom(before);
                EraseAlphaWithBrush(brush, centre, image, &selection);
                EXPECT_EQ(BytesOfImage(image), BytesOfImage(WithAlpha(before, [&](int x, int y) {
                              const int alpha = PixelAt(before, x, y).alpha;
                              const int kept = (255 - WeightAt(brush, centre, x, y)) * alpha;
                              return Mixed(alpha, (kept + (kept >> 8) + 128) >> 8, selected(x, y));
                          })));

                image.CopyFrom(before);
                RestoreAlphaWithBrush(brush, centre, image, original, &selection);
                EXPECT_EQ(BytesOfImage(image), BytesOfImage(Painted(width, height, [&](int x, int y) {
                              const int weight = WeightAt(brush, centre, x, y);
                              BgraPixel pixel = PixelAt(original, x, y);
                              pixel.alpha = Mixed(pixel.alpha, Mixed(PixelAt(before, x, y).alpha, pixel.alpha, weight),
                                                  selected(x, y));
                              return weight == 0 ? PixelAt(before, x, y) : pixel;
                          })));
            }
        }
    }
}

TEST(BrushStamps, WriteValuesOnlyWhereTheBrushIsSolid) {
    const CBrushAlpha brush = MakeBrush(40, 40, 100);
    const auto blank = [](int, int) { return 7; };
    for (const auto [width, height] : kLayerSizes) {
        for (const POINT centre : kCentres) {
            const auto stamped = [&](int value) {
                return BytesOfImage(PaintedMask(
                    width, height, [&](int x, int y) { return WeightAt(brush, centre, x, y) == 255 ? value : 7; }));
            };
            CBandedImage a = PaintedMask(width, height, blank);
            CBandedImage b = PaintedMask(width, height, blank);
            CBandedImage empty;
            StampBrushValue(brush, centre, &a, 128, &b, 1);
            StampBrushValue(brush, centre, &empty, 2, &b, 255);
            StampBrushValue(brush, centre, nullptr, 2, &empty, 3);
            EXPECT_EQ(BytesOfImage(a), stamped(128));
            EXPECT_EQ(BytesOfImage(b), stamped(255));
        }
    }
}

TEST(BrushHolder, BuildsWithItsSettingsOrHard) {
    CBrushHolder holder;
    holder.m_hardness = 0;
    holder.m_opacity = 50;
    const auto mask = [&] { return BytesOfImage(holder.m_brush->Mask()); };
    holder.Rebuild(20);
    holder.Ensure(30, 100, 100);
    EXPECT_EQ(mask(), BytesOfImage(MakeBrush(20, 0, 50).Mask()));
    holder.RebuildHard(10);
    EXPECT_EQ(mask(), BytesOfImage(MakeBrush(10, 100, 100).Mask()));
}

using Eraser = ToolTest<CCmdAlpha>;

TEST_F(Eraser, ARunChangesNothing) {
    const CBandedImage input = NoiseImage(1, 1, EPixelType::Bgra8);
    EXPECT_EQ(BytesOfImage(Result(input)), BytesOfImage(input));
}

} // namespace
