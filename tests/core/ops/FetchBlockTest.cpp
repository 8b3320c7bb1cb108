#include "core/ops/FetchBlock.h"

#include <climits>
#include <numeric>

#include "core/ops/BufferRects.h"
#include "core/ops/TestTiles.h"

namespace {

using enum BorderMode;
using Samples = std::vector<uint16_t>;

constexpr uint16_t kFill = 7777;
constexpr uint16_t kUntouched = 9999;
constexpr BorderMode kUnknownMode{4};

// The pixels count up from 1.
CTestTiles NumberedTiles(int width, int height) {
    Samples samples(width * height);
    std::iota(samples.begin(), samples.end(), 1);
    return {EPixelType::Grey16, width, height, samples};
}

Samples Fetched(CTestTiles& source, int side, const RECT& rect, POINT from, BorderMode mode) {
    Samples samples(side * side, kUntouched);
    FetchBlock({EPixelType::Grey16, side, side, reinterpret_cast<uint8_t*>(samples.data()), side * 2}, rect, source,
               from.x, from.y, mode, &kFill);
    return samples;
}

// -1 for a position that maps to none.
int64_t SourcePosition(int64_t position, int size, BorderMode mode) {
    const int64_t phase = (position % (2 * size) + 2 * size) % (2 * size);
    switch (mode) {
        case BorderWrap: return phase % size;
        case BorderReplicate: return std::clamp<int64_t>(position, 0, size - 1);
        case BorderMirror: return std::min(phase, 2 * size - 1 - phase);
        default: return position >= 0 && position < size ? position : -1;
    }
}

TEST(FetchBlock, EveryPixelFollowsTheBorderMode) {
    constexpr int kSide = 21;
    for (const auto& [width, height] : {SIZE{1, 1}, SIZE{2, 3}, SIZE{14, 8}, SIZE{30, 30}}) {
        CTestTiles source = NumberedTiles(width, height);
        for (const BorderMode mode : {BorderWrap, BorderReplicate, BorderConstant, BorderMirror, kUnknownMode}) {
            for (const POINT from : {POINT{-2, -3}, POINT{5, 4}, POINT{-40, 1}, POINT{INT_MAX, INT_MIN}}) {
                Samples expected(kSide * kSide, kUntouched);
                for (int y = 2; y < kSide - 1; ++y) {
                    for (int x = 1; x < kSide - 1; ++x) {
                        const int64_t column = SourcePosition(int64_t{from.x} + x - 1, width, mode);
                        const int64_t row = SourcePosition(int64_t{from.y} + y - 2, height, mode);
                        if (column >= 0 && row >= 0)
                            expected[y * kSide + x] = uint16_t(row * width + column + 1);
                        else if (mode == BorderConstant)
                            expected[y * kSide + x] = kFill;
                    }
                }
                ASSERT_EQ(Fetched(source, kSide, {1, 2, kSide - 1, kSide - 1}, from, mode), expected)
                    << "width " << width << ", mode " << int(mode) << ", x " << from.x;
            }
        }
    }
}

TEST(FetchBlock, MissingDataGivesTheFillPixelOrZeros) {
    CTestTiles empty = NumberedTiles(0, 0);
    CTestTiles holed = NumberedTiles(8, 8);
    holed.DropFirstTile();
    for (const BorderMode mode : {BorderWrap, BorderReplicate, BorderConstant, BorderMirror}) {
        const uint16_t missing = mode == BorderConstant ? kFill : 0;
        EXPECT_EQ(Fetched(empty, 2, {0, 0, 2, 2}, {-1, -1}, mode), Samples(4, missing));
        EXPECT_EQ(Fetched(holed, 2, {0, 0, 2, 2}, {5, 0}, mode), (Samples{missing, 7, missing, 15}));
    }
    uint16_t pixel = 0;
    holed.ReadPixel(7, 6, &pixel);
    holed.ReadPixel(1, 1, &pixel);
    EXPECT_EQ(pixel, 56);
}

TEST(FetchBlock, DoesNothingThatWouldNotFitTheBuffer) {
    CTestTiles source = NumberedTiles(4, 4);
    CTestTiles otherType(EPixelType::Grey8, 2, 2, std::vector<uint8_t>(4));
    EXPECT_EQ(Fetched(source, 2, {0, 0, 3, 2}, {}, BorderWrap), Samples(4, kUntouched));
    EXPECT_EQ(Fetched(source, 2, {0, -1, 2, 2}, {}, BorderWrap), Samples(4, kUntouched));
    EXPECT_EQ(Fetched(otherType, 2, {0, 0, 2, 2}, {}, BorderWrap), Samples(4, kUntouched));
}

TEST(FetchBlock, SplitsARectangleAroundBounds) {
    std::vector<LONG> areas;
    for (const RECT& cell : SplitRect3x3({-2, 7, 5, 14}, {0, 0, 10, 10}))
        areas.push_back((cell.right - cell.left) * (cell.bottom - cell.top));
    EXPECT_EQ(areas, (std::vector<LONG>{0, 0, 0, 6, 15, 0, 8, 20, 0}));
}

} // namespace
