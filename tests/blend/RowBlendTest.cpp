#include <gtest/gtest.h>

#include <set>

#include "blend/RowOpDefRowBlend.h"
#include "core/rowops/ImageRowOps.h"
#include "core/rowops/RowOp.h"
#include "core/rowops/RowOpDefRowCopy.h"
#include "support/TestImages.h"
#include "support/TestRow.h"

namespace {

using enum EPixelType;
using enum CompositeSubMode;

TEST(RowBlend, GivesTheWorkedPixels) {
    const struct {
        CompositeSubMode subMode;
        CTestRow below, above;
        Samples expected;
    } kCases[] = {
        {Over, {Bgra8, {1, 2, 3, 4, 1, 2, 3, 0}}, {Bgra8, {9, 9, 9, 0, 5, 6, 7, 8}}, {1, 2, 3, 4, 5, 6, 7, 8}},
        {Over, {Bgra8, {0, 255, 9, 128}}, {Bgra16, {0xFF00, 0x00FF, 0x0900, 0x80FF}}, {170, 85, 9, 192}},
        {Over, {Bgr8, {0, 255, 9}}, {Bgra16, {0xFF00, 0x00FF, 0x0900, 0x80FF}}, {128, 127, 9}},
        {Over, {Bgra16, {0, 65535, 257, 32768}}, {Bgra8, {255, 0, 1, 51}}, {21845, 43690, 257, 39321}},
        {Over, {GreyAlpha16, {0, 0}}, {Bgra8, {10, 20, 30, 2}}, {21 * 257, 514}},
        {OverAlias, {Grey8, {0}}, {GreyAlpha8, {255, 128}}, {128}},
        {Over, {Indexed4, {1, 2, 3}, 1}, {Indexed4, {4, 5, 6}}, {4, 5, 6}},
        {Multiply,
         {Bgr8, {200, 100, 50, 200, 100, 50}},
         {Bgra8, {9, 9, 9, 0, 128, 255, 0, 255}},
         {200, 100, 50, 100, 100, 0}},
        {Screen, {Bgr8, {0, 100, 255}}, {PremulBgra8, {51, 51, 51, 60}}, {51, 131, 255}},
        {Darken, {Bgra8, {200, 0, 255, 255}}, {Bgra8, {0, 200, 255, 128}}, {100, 0, 255, 255}},
        {In,
         {Bgra8, {1, 2, 3, 128, 1, 2, 3, 0}},
         {Bgra8, {255, 128, 0, 255, 9, 9, 9, 255}},
         {255, 127, 0, 128, 0, 0, 0, 0}},
        {Xor, {PremulBgra8, {1, 2, 3, 255}}, {PremulBgra8, {4, 5, 6, 255}}, {0, 0, 0, 0}},
        {static_cast<CompositeSubMode>(10), {Bgra8, {1, 2, 3, 4}}, {Bgra8, {5, 6, 7, 8}}, {}},
    };
    for (const auto& one : kCases) {
        const CRowOpDefRowBlend blend(one.subMode);
        EXPECT_EQ(ResultOf(blend, one.below, one.above), one.expected) << "case " << &one - kCases;
        if (one.below.Side().x == 0 && !one.expected.empty()) {
            EXPECT_EQ(ResultThroughImages(blend, one.below, one.above), one.expected) << "image case " << &one - kCases;
        }
    }
}

TEST(RowBlend, HasKernelsForExactlyItsPairs) {
    using Pairs = std::set<std::pair<int, int>>;
    const Pairs over{{5, 6},  {7, 8},   {7, 13}, {6, 6}, {11, 6}, {11, 8}, {8, 8}, {8, 13},
                     {13, 8}, {13, 13}, {7, 7},  {5, 5}, {3, 3},  {2, 2},  {1, 1}};
    const Pairs premultiplied{{7, 8}, {7, 9}, {8, 8}, {9, 9}};
    const Pairs coverage{{8, 8}, {9, 9}};
    const Pairs expected[] = {over,     premultiplied, premultiplied, premultiplied, premultiplied,
                              coverage, coverage,      coverage,      over,          coverage,
                              {}};
    for (int subMode = 0; subMode <= 10; ++subMode) {
        Pairs pairs;
        for (const RowKernelEntry& entry : GetCompositeRegistry(static_cast<CompositeSubMode>(subMode)))
            pairs.emplace(static_cast<int>(entry.dstType), static_cast<int>(entry.srcType));
        EXPECT_EQ(pairs, expected[subMode]) << subMode;

        // Each pair runs on images, without a conversion, as on a single row.
        const CRowOpDefRowBlend blend(static_cast<CompositeSubMode>(subMode));
        for (const auto& [dstType, srcType] : pairs) {
            const CRowOp op(blend, {{static_cast<EPixelType>(dstType)}, {static_cast<EPixelType>(srcType)}},
                            EKernelMode::KernelAuto);
            EXPECT_EQ(op.IntermediateType(), NoType) << subMode << " on " << dstType << ", " << srcType;
            const CTestRow below = CTestRow::Noise(static_cast<EPixelType>(dstType), 7, 1);
            const CTestRow above = CTestRow::Noise(static_cast<EPixelType>(srcType), 7, 2);
            EXPECT_EQ(ResultThroughImages(blend, below, above), ResultOf(blend, below, above))
                << subMode << " on " << dstType;
        }
    }
}

TEST(RowBlend, FastEntriesWriteTheSameBytesAsThePlainOnes) {
    const CTestRow below = CTestRow::Noise(PremulBgra8, 101, 1), above = CTestRow::Noise(PremulBgra8, 101, 2);
    PremultiplyBgra8Row(below.Side().row, 101);
    PremultiplyBgra8Row(above.Side().row, 101);
    for (const CompositeSubMode subMode : {Atop, In, Out, Xor}) {
        const CRowOpDefRowBlend blend(subMode);
        const auto run = [&](EKernelMode mode) {
            const CTestRow row = below;
            blend.FindKernel(PremulBgra8, PremulBgra8, mode)(blend, {row.Side(), above.Side()});
            return row.Memory();
        };
        EXPECT_NE(run(EKernelMode::KernelFast), below.Memory());
        EXPECT_EQ(run(EKernelMode::KernelFast), run(EKernelMode::KernelPlain));
    }
}

} // namespace
