#include <gtest/gtest.h>

#include <map>
#include <set>

#include "core/color/PaletteSearch.h"
#include "core/rowops/RowOpDefRowCopy.h"
#include "support/TestRow.h"

namespace {

using enum EPixelType;

bool IsDirect(CPixelType dst, CPixelType src) {
    static const std::map<int, std::set<int>> kSourcesOf = {
        {1, {1, 7, 8, 12, 13}},
        {2, {2, 7, 8, 12, 13}},
        {3, {3, 4, 7, 8, 12, 13}},
        {4, {3, 4, 8, 13}},
        {5, {5, 6, 10, 7, 8, 12, 13}},
        {6, {5, 6, 11, 8, 13}},
        {7, {1, 2, 3, 5, 7, 8, 10, 12, 13}},
        {8, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
        {9, {8, 9, 13}},
        {10, {5, 7, 8, 10, 11, 12, 13}},
        {11, {6, 8, 10, 11, 13}},
        {12, {1, 2, 3, 5, 7, 8, 10, 12, 13}},
        {13, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
        {14, {8, 13, 14}},
    };
    return kSourcesOf.at(static_cast<int>(EPixelType(dst))).contains(static_cast<int>(EPixelType(src)));
}

// The oracle: one pixel at a time, with real divisions.
struct Color {
    Samples bgra;
    uint64_t max;

    void Rescale(bool deep) {
        for (uint32_t& sample : bgra)
            sample = deep ? (max == 255 ? sample * 257 : sample) : (max == 255 ? sample : sample / 256);
        max = deep ? 65535 : 255;
    }
};

Color Load(const RowSide& side, const Samples& pixel) {
    const uint32_t max = side.type.Is16Bit() ? 65535 : 255;
    const uint32_t alpha = side.type.HasAlpha() ? pixel.back() : max;
    if (side.type.IsIndexed()) {
        const RGBQUAD entry = side.palette[pixel[0]];
        return {{entry.rgbBlue, entry.rgbGreen, entry.rgbRed, alpha}, max};
    }
    if (side.type.IsGrey())
        return {{pixel[0], pixel[0], pixel[0], alpha}, max};
    return {{pixel[0], pixel[1], pixel[2], alpha}, max};
}

Samples ConvertDirectly(const RowSide& to, const RowSide& from, const Samples& pixel) {
    if (to.type == from.type)
        return pixel;
    Color color = Load(from, pixel);
    Samples& bgra = color.bgra;
    if (from.type.EightBitTwin() == PremulBgra8) {
        color.Rescale(from.type.Is16Bit() || to.type.Is16Bit());
        for (int c = 0; c < 3; ++c)
            bgra[c] = bgra[3] == 0 ? 0 : std::min(bgra[c] * color.max / bgra[3], color.max);
    }
    if (to.type.IsGrey())
        bgra[0] = (28 * bgra[0] + 151 * bgra[1] + 77 * bgra[2]) / 256;
    color.Rescale(to.type.Is16Bit());
    if (to.type.EightBitTwin() == PremulBgra8) {
        for (int c = 0; c < 3; ++c)
            bgra[c] = (uint64_t{bgra[c]} * bgra[3] + color.max / 2) / color.max;
    }
    if (to.type.IsIndexed())
        bgra[0] = from.type.IsIndexed() ? pixel[0] : NearestPaletteIndex(bgra[2], bgra[1], bgra[0], to.palette);

    Samples stored(bgra.begin(), bgra.begin() + to.type.SamplesPerPixel());
    if (to.type.HasAlpha())
        stored.back() = bgra[3];
    return stored;
}

Samples Convert(const RowSide& to, const RowSide& from, const Samples& pixel) {
    if (IsDirect(to.type, from.type))
        return ConvertDirectly(to, from, pixel);
    const CPixelType opaque = to.type.Is16Bit() ? Bgr16 : Bgr8;
    const RowSide between{.type = to.type.HasAlpha() || from.type.HasAlpha() ? opaque.WithAlpha() : opaque};
    return ConvertDirectly(to, between, ConvertDirectly(between, from, pixel));
}

TEST(RowCopy, HasKernelsForExactlyTheDirectPairs) {
    for (const CPixelType dst : StorableTypes()) {
        for (const CPixelType src : StorableTypes()) {
            const RowKernel kernel = CRowOpDefRowCopy().FindKernel(dst, src, EKernelMode::KernelPlain);
            EXPECT_EQ(kernel != NoOpRowKernel, IsDirect(dst, src)) << dst.Name() << " from " << src.Name();
        }
    }
}

TEST(RowCopy, ConvertsEveryPairAndNothingBeyondTheRow) {
    const struct {
        int count, dstX, srcX;
    } kShapes[] = {{0, 1, 0}, {1, 7, 0}, {2, 0, 7}, {3, 6, 3}, {8, 8, 16}, {13, 11, 11}, {67, 5, 2}};

    uint32_t seed = 0;
    for (const CPixelType dstType : StorableTypes()) {
        for (const CPixelType srcType : StorableTypes()) {
            for (const auto [count, dstX, srcX] : kShapes) {
                const CTestRow source = CTestRow::Noise(srcType, count, ++seed, srcX);
                CTestRow row = CTestRow::Noise(dstType, count, ++seed, dstX);
                CTestRow expected = row;
                for (int i = 0; i < count; ++i)
                    expected.SetPixel(i, Convert(row.Side(), source.Side(), source.Pixel(i)));

                ASSERT_TRUE(RunRowOp(CRowOpDefRowCopy(), row, &source));
                ASSERT_EQ(row.Memory(), expected.Memory())
                    << count << " " << dstType.Name() << " from " << srcType.Name();
            }
        }
    }
}

TEST(RowCopy, PremultipliesEveryLevelToTheNearest) {
    std::vector<uint8_t> row, expected;
    for (int alpha = 0; alpha < 256; ++alpha) {
        for (int level = 0; level < 256; ++level) {
            row.insert(row.end(), 3, level);
            expected.insert(expected.end(), 3, (level * alpha + 127) / 255);
            row.push_back(alpha);
            expected.push_back(alpha);
        }
    }
    PremultiplyBgra8Row(row.data(), 256 * 256);
    EXPECT_TRUE(row == expected);
}

TEST(RowCopy, UnpremultipliesInPlaceByTruncating) {
    std::vector<uint8_t> color{200, 100, 50, 100, 9, 9, 9, 0};
    UnpremultiplyBgra8Row(color.data(), 2);
    EXPECT_EQ(color, (std::vector<uint8_t>{255, 255, 127, 100, 0, 0, 0, 0}));

    std::vector<uint8_t> grey{50, 100, 9, 0, 77, 255};
    UnpremultiplyGreyAlpha8Row(grey.data(), 3);
    EXPECT_EQ(grey, (std::vector<uint8_t>{127, 100, 0, 0, 77, 255}));
}

TEST(RowCopy, SurvivesMissingPaletteEntries) {
    const CTestRow color(Bgr8, {1, 2, 3});
    const CTestRow index(Indexed8, {7});
    RowDesc row{index.Side(), color.Side()};
    row.dst.palette = {};
    CRowOpDefRowCopy copy;
    copy.FindKernel(Indexed8, Bgr8, EKernelMode::KernelPlain)(copy, row);
    EXPECT_EQ(index.Pixel(0), Samples{255});

    std::swap(row.dst, row.src);
    row.src.palette = SixteenColorPalette();
    copy.FindKernel(Bgr8, Indexed8, EKernelMode::KernelPlain)(copy, row);
    EXPECT_EQ(color.Pixel(0), (Samples{0, 0, 0}));
}

} // namespace
