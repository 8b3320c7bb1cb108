// The gather, channel, fill and mask kernels.
#include <gtest/gtest.h>

#include <set>

#include "core/rowops/RowOpDefChannel.h"
#include "core/rowops/RowOpDefRowCopyIndexed.h"
#include "core/rowops/RowOpDefRowFill.h"
#include "core/rowops/RowOpDefRowMask.h"
#include "core/rowops/RowPrimitives.h"
#include "support/TestRow.h"

namespace {

using enum EPixelType;
using enum EChannel;

using Pairs = std::set<std::pair<int, int>>;

// The (destination, source) pairs over all type ids, NoType among them, for which a lookup finds a kernel.
Pairs PairsWithKernels(const CRowOpDef& definition, EKernelMode mode) {
    Pairs pairs;
    for (int dst = 0; dst <= int(PremulBgraFloat); ++dst)
        for (int src = 0; src <= int(PremulBgraFloat); ++src)
            if (definition.FindKernel(EPixelType(dst), EPixelType(src), mode) != NoOpRowKernel)
                pairs.emplace(dst, src);
    return pairs;
}

TEST(RowKernelRegistries, HoldExactlyTheirPairs) {
    Pairs gathers;
    for (int type = 1; type <= 15; ++type)
        gathers.emplace(type, type);
    Pairs fills;
    for (int type = 1; type <= 13; ++type)
        fills.emplace(type, 0);
    const int32_t indices[] = {0};
    const struct {
        std::unique_ptr<CRowOpDef> definition;
        Pairs plain, fast;
    } kCases[] = {
        {std::make_unique<CRowOpDefRowCopyIndexed>(indices), gathers, {}},
        {std::make_unique<CRowOpDefChannelGet>(Red),
         {{5, 5}, {5, 6}, {5, 4}, {5, 7}, {5, 8}, {5, 9}, {10, 10}, {10, 11}, {10, 12}, {10, 13}},
         {}},
        {std::make_unique<CRowOpDefChannelSet>(Red),
         {{5, 5}, {6, 5}, {4, 5}, {7, 5}, {8, 5}, {9, 5}, {10, 10}, {11, 10}, {12, 10}, {13, 10}},
         {}},
        {std::make_unique<CRowOpDefRowFill>(0), fills, {{7, 0}}},
    };
    for (const auto& [definition, plain, fast] : kCases) {
        EXPECT_EQ(PairsWithKernels(*definition, EKernelMode::KernelPlain), plain) << int(definition->Kind());
        EXPECT_EQ(PairsWithKernels(*definition, EKernelMode::KernelFast), fast) << int(definition->Kind());
    }
}

TEST(RowGather, PicksPixelsOfEveryType) {
    const int32_t indices[] = {19, 3, 2, 2, 0, 8};
    for (const CPixelType type : StorableTypes()) {
        const CTestRow source = CTestRow::Noise(type, 20, 1);
        Samples expected;
        for (const int index : indices)
            std::ranges::copy(source.Pixel(index), std::back_inserter(expected));
        EXPECT_EQ(ResultOf(CRowOpDefRowCopyIndexed(indices), CTestRow::Noise(type, 6, 2, 5), source), expected)
            << type.Name();
    }
}

TEST(RowGather, DoesNotBindThroughConvertedRows) {
    const int32_t indices[] = {19};
    CTestRow row(Bgr8, {1, 2, 3});
    const CTestRow source = CTestRow::Noise(Grey8, 20, 1);
    EXPECT_FALSE(RunRowOp(CRowOpDefRowCopyIndexed(indices), row, &source));
}

TEST(RowChannel, GetsOneChannel) {
    const struct {
        CPixelType type;
        Samples pixels;
        CRowOpDefChannelGet get;
        Samples expected;
    } kCases[] = {
        {Grey8, {1, 2}, CRowOpDefChannelGet(Alpha), {1, 2}},
        {IndexedAlpha8, {1, 2, 3, 4}, CRowOpDefChannelGet(Alpha), {2, 4}},
        {GreyAlpha8, {1, 2, 3, 4}, CRowOpDefChannelGet(Red), {1, 3}},
        {Bgr8, {1, 2, 3, 4, 5, 6}, CRowOpDefChannelGet(Green), {2, 5}},
        {Bgr8, {1, 2, 3, 4, 5, 6}, CRowOpDefChannelGet(Alpha), {255, 255}},
        {Bgra8, {1, 2, 3, 4, 5, 6, 7, 8}, CRowOpDefChannelGet(Red), {3, 7}},
        {PremulBgra8, {0, 0, 64, 128, 0, 0, 9, 0}, CRowOpDefChannelGet(Red), {127, 0}},
        {PremulBgra8, {0, 0, 64, 128, 0, 0, 9, 0}, CRowOpDefChannelGet(Red, true), {64, 9}},
        {PremulBgra8, {0, 0, 64, 128, 0, 0, 9, 0}, CRowOpDefChannelGet(Alpha), {128, 0}},
        {Grey16, {1, 2}, CRowOpDefChannelGet(Alpha), {65535, 65535}},
        {GreyAlpha16, {1, 2000, 3, 4000}, CRowOpDefChannelGet(Alpha), {2000, 4000}},
        {Bgr16, {1, 2, 3000, 4, 5, 6000}, CRowOpDefChannelGet(Red), {3000, 6000}},
        {Bgra16, {1000, 2, 3, 4, 5000, 6, 7, 8}, CRowOpDefChannelGet(Blue), {1000, 5000}},
        {PremulBgra16, {1, 2, 3, 4, 5, 6, 7, 8}, CRowOpDefChannelGet(Blue), {}},
    };
    for (const auto& [type, pixels, get, expected] : kCases)
        EXPECT_EQ(ResultOf(get, {type.Is16Bit() ? Grey16 : Grey8, {7, 7}}, {type, pixels}), expected) << type.Name();
}

TEST(RowChannel, SetsOneChannel) {
    const struct {
        CPixelType type;
        Samples pixels;
        CRowOpDefChannelSet set;
        Samples expected;
    } kCases[] = {
        {Grey8, {1, 2}, CRowOpDefChannelSet(Alpha), {100, 200}},
        {IndexedAlpha8, {1, 2, 3, 4}, CRowOpDefChannelSet(Blue), {100, 2, 200, 4}},
        {GreyAlpha8, {1, 2, 3, 4}, CRowOpDefChannelSet(Alpha), {1, 100, 3, 200}},
        {Bgr8, {1, 2, 3, 4, 5, 6}, CRowOpDefChannelSet(Red), {1, 2, 100, 4, 5, 200}},
        {Bgr8, {1, 2, 3, 4, 5, 6}, CRowOpDefChannelSet(Alpha), {1, 2, 3, 4, 5, 6}},
        {Bgra8, {1, 2, 3, 4, 5, 6, 7, 8}, CRowOpDefChannelSet(Alpha), {1, 2, 3, 100, 5, 6, 7, 200}},
        {PremulBgra8, {64, 0, 0, 128, 1, 2, 3, 255}, CRowOpDefChannelSet(Red), {64, 0, 50, 128, 1, 2, 200, 255}},
        {PremulBgra8, {64, 0, 0, 128, 1, 2, 3, 255}, CRowOpDefChannelSet(Red, true), {64, 0, 100, 128, 1, 2, 200, 255}},
        {Grey16, {1, 2}, CRowOpDefChannelSet(Alpha), {100, 200}},
        {GreyAlpha16, {1000, 2000, 3, 4}, CRowOpDefChannelSet(Alpha), {1000, 100, 3, 200}},
        {Bgr16, {1, 2, 3, 4, 5, 6}, CRowOpDefChannelSet(Alpha), {1, 2, 3, 4, 5, 6}},
        {Bgra16, {1, 2000, 3, 4, 5, 6, 7, 8}, CRowOpDefChannelSet(Green), {1, 100, 3, 4, 5, 200, 7, 8}},
    };
    for (const auto& [type, pixels, set, expected] : kCases)
        EXPECT_EQ(ResultOf(set, {type, pixels}, {type.Is16Bit() ? Grey16 : Grey8, {100, 200}}), expected)
            << type.Name();
}

TEST(RowFill, FillsEveryType) {
    constexpr uint32_t kColor = 0x80FF8040; // alpha 128, blue 255, green 128, red 64
    const struct {
        CPixelType type;
        Samples pixel;
        int index = CRowOpDefRowFill::kNearestIndex;
    } kCases[] = {
        {Indexed1, {1}},
        {Indexed1, {0}, 0},
        {Indexed4, {5}, 0x25},
        {Indexed8, {5 + 6 * 3 + 36}},
        {IndexedAlpha8, {7, 128}, 7},
        {Grey8, {122}},
        {GreyAlpha8, {122, 128}},
        {Bgr8, {255, 128, 64}},
        {Bgra8, {255, 128, 64, 128}},
        {PremulBgra8, {128, 64, 32, 128}},
        {Grey16, {31354}},
        {GreyAlpha16, {31354, 32896}},
        {Bgr16, {65535, 32896, 16448}},
        {Bgra16, {65535, 32896, 16448, 32896}},
        {PremulBgra16, {32896, 16513, 8256, 32896}},
    };
    for (const auto& [type, pixel, index] : kCases) {
        for (const int count : {0, 1, 4, 21}) {
            CTestRow row = CTestRow::Noise(type, count, 1, 7);
            CTestRow expected = row;
            for (int i = 0; i < count; ++i)
                expected.SetPixel(i, pixel);
            ASSERT_TRUE(RunRowOp(CRowOpDefRowFill(kColor, index), row, nullptr));
            EXPECT_EQ(row.Memory(), expected.Memory()) << count << " " << type.Name();
        }
    }
}

TEST(RowFill, HasAFastEntryThatWritesTheSameBytes) {
    const CRowOpDefRowFill fill(0x00030201);
    const CTestRow plain = CTestRow::Noise(Bgr8, 37, 1);
    const CTestRow fast = plain;
    fill.FindKernel(Bgr8, NoType, EKernelMode::KernelPlain)(fill, {plain.Side(), {}});
    fill.FindKernel(Bgr8, NoType, EKernelMode::KernelFast)(fill, {fast.Side(), {}});
    EXPECT_EQ(fast.Pixel(36), (Samples{3, 2, 1}));
    EXPECT_EQ(fast.Memory(), plain.Memory());
}

TEST(RowFill, ACloneForgetsThePaletteIndex) {
    CTestRow row(Indexed4, {3});
    ASSERT_TRUE(RunRowOp(*CRowOpDefRowFill(0xFFFFFFFF, 2).Clone(), row, nullptr));
    EXPECT_EQ(row.Pixel(0), Samples{15});
}

TEST(RowPrimitives, FillFromAColourWord) {
    std::vector<uint8_t> row(16, 9);
    FillBgr8(&row[0], 0x80FF8040, 1);
    FillBgra8Word(&row[4], 0x80FF8040, 1);
    FillPremultipliedBgra8(&row[8], 0x80FF8040, 1);
    FillBytes(&row[12], 1, 3);
    EXPECT_EQ(row, (std::vector<uint8_t>{255, 128, 64, 9, 255, 128, 64, 128, 128, 64, 32, 128, 1, 1, 1, 9}));
}

TEST(RowMask, ScalesTheAlphaOrElseTheFirstSample) {
    const struct {
        CTestRow row, mask;
        CRowOpDefRowMask definition;
        Samples expected;
    } kCases[] = {
        {{GreyAlpha8, {9, 200, 9, 200, 9, 200}}, {Grey8, {255, 0, 128}}, CRowOpDefRowMask(), {9, 200, 9, 0, 9, 100}},
        {{Bgra8, {1, 2, 3, 200}}, {Bgra8, {0, 0, 0, 64}}, CRowOpDefRowMask(128, true), {1, 2, 3, 75}},
        {{Bgr8, {200, 2, 3, 100, 5, 6}}, {Bgr8, {128, 0, 0, 51, 0, 0}}, CRowOpDefRowMask(), {100, 2, 3, 20, 5, 6}},
        {{Grey8, {200, 200}}, {Grey16, {0, 49151}}, CRowOpDefRowMask(255, true), {200, 50}},
        {{Grey16, {65535}}, {GreyAlpha16, {0, 65535}}, CRowOpDefRowMask(), {65535}},
        {{Bgra16, {1, 2, 3, 65535}}, {Grey8, {255}}, CRowOpDefRowMask(), {1, 2, 3, 65534}},
    };
    for (const auto& [row, mask, definition, expected] : kCases)
        EXPECT_EQ(ResultOf(definition, row, mask), expected);
}

TEST(RowMask, LeavesIndexedRowsAlone) {
    for (const CPixelType type : {Indexed1, Indexed4, Indexed8, IndexedAlpha8}) {
        const CTestRow indexed = CTestRow::Noise(type, 40, 1);
        const CTestRow grey = CTestRow::Noise(Grey8, 40, 2);
        EXPECT_EQ(ResultOf(CRowOpDefRowMask(), indexed, grey), indexed.AllSamples());
        EXPECT_EQ(ResultOf(CRowOpDefRowMask(), grey, indexed), grey.AllSamples());
    }
}

} // namespace
