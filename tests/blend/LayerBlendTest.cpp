#include <gtest/gtest.h>

#include <map>
#include <set>

#include "blend/BlendIfRanges.h"
#include "blend/BlendMath.h"
#include "blend/PairKernels.h"
#include "blend/RowOpDefLayerBlend.h"
#include "core/SharedTables.h"
#include "core/rowops/ImageRowOps.h"
#include "core/rowops/RowOp.h"
#include "support/TestImages.h"
#include "support/TestRow.h"

namespace {

using enum EPixelType;
using enum ELayerBlendMode;

constexpr ELayerBlendMode kAllModes[] = {
    Normal,     Darken,  Lighten,    HueHcy,    SaturationHcy, ColorHcy,   LuminosityHcy, Multiply,  Screen,
    Dissolve,   Overlay, HardLight,  SoftLight, Difference,    ColorDodge, ColorBurn,     Exclusion, Hue,
    Saturation, Color,   Luminosity, Behind,    LinearDodge,   LinearBurn, Dodge,         Burn,
};

CRowOpDefLayerBlend Layer(ELayerBlendMode mode, int opacity = 255, ETonalRange range = ETonalRange::Flat) {
    CRowOpDefLayerBlend layer(mode);
    layer.m_opacity = opacity;
    layer.m_tonalRange = range;
    return layer;
}

// Every table passes everything.
BlendIfRanges OpenRanges() {
    BlendIfTable open;
    open.fill(255);
    return {1, false, false, open, open, open, open, open, open, open, open};
}

TEST(LayerBlend, GivesTheWorkedPixels) {
    const CTestRow below8(Bgra8, {200, 100, 50, 128}), above8(Bgra8, {100, 150, 200, 200});
    const CTestRow below16(Bgra16, {51400, 25700, 12850, 32896}), above16(Bgra16, {25700, 38550, 51400, 51400});
    const struct {
        CRowOpDefLayerBlend layer;
        CTestRow below, above;
        Samples expected;
    } kCases[] = {
        {Layer(Normal), {Bgr8, {0, 255, 9}}, {Bgra8, {255, 0, 9, 128}}, {128, 127, 9}},
        {Layer(Normal), {Bgra8, {1, 2, 3, 0}}, {Bgra8, {4, 5, 6, 7}}, {4, 5, 6, 7}},
        {Layer(Normal, 9), {Bgr8, {1, 2, 3}}, {Bgr8, {4, 5, 6}}, {4, 5, 6}}, // a plain copy
        {Layer(Normal),
         {Indexed8, {0, 5, 5}},
         {Bgra8, {255, 255, 0, 102, 0, 0, 255, 255, 9, 9, 9, 0}},
         {2 + 6 * 2, 180, 5}},
        {Layer(Multiply), {Grey8, {200}}, {GreyAlpha8, {0, 128}}, {50}}, // the layer's alpha counts twice
        {Layer(Multiply), {Bgra8, {1, 2, 3, 0}}, {Bgra8, {4, 5, 6, 7}}, {4, 5, 6, 7}},
        {Layer(Overlay), {Grey8, {128}}, {Grey8, {0}}, {2}},
        {Layer(Difference, 128), {Grey8, {0}}, {Grey8, {200}}, {100}},
        {Layer(SoftLight), {Grey8, {77, 255, 128}}, {Grey8, {128, 255, 0}}, {77, 254, 64}},
        {Layer(SoftLight), {GreyAlpha8, {9, 0, 9, 0, 9, 0}}, {Grey8, {0, 128, 255}}, {64, 255, 128, 255, 179, 255}},
        {Layer(HueHcy), {Bgr8, {0, 0, 255}}, {Bgr8, {9, 9, 9}}, {77, 77, 77}},
        {Layer(Hue), {Bgr8, {255, 0, 0}}, {Bgr8, {9, 9, 9}}, {0, 0, 255}}, // a grey has the hue of red
        {Layer(Saturation), {Bgr8, {200, 0, 0}}, {Bgr8, {9, 9, 9}}, {100, 100, 100}},
        {Layer(Color), {Bgr8, {100, 100, 100}}, {Bgr8, {0, 0, 255}}, {0, 0, 200}},
        {Layer(Luminosity), {Bgr8, {0, 0, 255}}, {Bgr8, {50, 50, 50}}, {0, 0, 100}},
        {Layer(Multiply), below16, above16, {23401, 25649, 28234, 58495}},
        {Layer(SoftLight), below16, above16, {40349, 30840, 29298, 58495}},
        {Layer(ColorDodge), below16, above16, {41628, 26756, 18724, 58495}},
        {Layer(ColorDodge), {Bgra16, {100, 200, 300, 0}}, {Bgra16, {1, 2, 3, 40000}}, {0, 0, 0, 40000}},
        {Layer(ColorBurn), {GreyAlpha16, {100, 0}}, {GreyAlpha16, {1, 40000}}, {65535, 40000}},
        {Layer(LinearDodge), below8, above8, {243, 221, 211, 128}},
        {Layer(LinearDodge), {Bgr8, {200, 100, 0}}, {Bgr8, {100, 100, 0}}, {255, 200, 0}},
        {Layer(LinearBurn), below8, above8, {165, 125, 139, 128}},
        {Layer(LinearBurn), {GreyAlpha8, {0, 10, 99, 0}}, {Grey8, {255, 255}}, {255, 10, 0, 0}},
        {Layer(Behind), below8, above8, {156, 122, 116, 228}},
        {Layer(Behind), {GreyAlpha8, {99, 0, 99, 0}}, {GreyAlpha8, {77, 0, 77, 200}}, {0, 0, 77, 200}},
        {Layer(Behind), {Bgr8, {1, 2, 3}}, {Bgra8, {9, 9, 9, 255}}, {1, 2, 3}},
        {Layer(Burn), below8, above8, {169, 108, 77, 128}},
        {Layer(Dodge), below8, above8, {144, 92, 62, 128}},
        {Layer(Burn), {Grey8, {40, 200}}, {Grey8, {0, 0}}, {0, 149}},
        {Layer(Burn, 255, ETonalRange::Midtones), below8, above8, {190, 85, 40, 128}},
        {Layer(Dodge, 255, ETonalRange::Midtones), below8, above8, {206, 115, 66, 128}},
        {Layer(Burn, 255, ETonalRange::Highlights), {Grey8, {255, 255}}, {GreyAlpha8, {0, 255, 0, 128}}, {205, 242}},
        {Layer(Dodge, 255, ETonalRange::Highlights), {Grey8, {0, 205, 206}}, {Grey8, {0, 0, 0}}, {0, 254, 255}},
        {Layer(Dodge, 255, ETonalRange::Shadows), {Grey8, {0, 255}}, {Grey8, {0, 0}}, {50, 255}},
        {Layer(Burn, 255, static_cast<ETonalRange>(7)), {Grey8, {49, 50, 255}}, {Grey8, {0, 0, 0}}, {0, 1, 255}},
    };
    for (const auto& one : kCases)
        EXPECT_EQ(ResultThroughImages(one.layer, one.below, one.above), one.expected) << "case " << &one - kCases;
}

// Binding takes the generic kernels for 8-bit rows, so these are reached through their registries.
TEST(LayerBlend, PairKernelsGiveTheWorkedPixelsAtEightBits) {
    const std::pair<CRowOpDefLayerBlend, Samples> kCases[] = {
        {Layer(Multiply), {91, 100, 109, 228}},   {Layer(Multiply, 128), {134, 101, 88, 178}},
        {Layer(Exclusion), {126, 139, 181, 228}}, {Layer(Exclusion, 128), {154, 124, 130, 178}},
        {Layer(ColorDodge), {161, 104, 72, 228}}, {Layer(ColorDodge, 128), {169, 93, 51, 178}},
        {Layer(ColorBurn), {196, 127, 117, 228}}, {Layer(ColorBurn, 128), {204, 123, 94, 178}},
        {Layer(SoftLight), {157, 120, 114, 228}}, {Layer(SoftLight, 128), {172, 113, 91, 178}},
    };
    for (const auto& [layer, expected] : kCases) {
        const CTestRow below(Bgra8, {200, 100, 50, 128}), above(Bgra8, {100, 150, 200, 200});
        FindRowKernel(GetPairKernels(layer.m_mode), Bgra8, Bgra8, EKernelMode::KernelAuto)(
            layer, {below.Side(), above.Side()});
        EXPECT_EQ(below.Pixel(0), expected);
    }
}

TEST(LayerBlend, EveryModeRunsOnEveryPairOfTypesThroughImages) {
    BlendIfRanges ranges = OpenRanges();
    ranges.m_underRed[0] = ranges.m_thisGreen[255] = 128;
    for (const CPixelType dstType : StorableTypes()) {
        for (const CPixelType srcType : StorableTypes()) {
            const CTestRow below = CTestRow::Noise(dstType, 5, 1), above = CTestRow::Noise(srcType, 5, 2);
            for (const ELayerBlendMode mode : kAllModes) {
                for (int variant = 0; variant < 3; ++variant) {
                    CRowOpDefLayerBlend layer =
                        Layer(mode, variant == 1 ? 128 : 255, static_cast<ETonalRange>(variant));
                    layer.m_keepDstAlpha = variant == 1;
                    layer.m_blendIf = variant == 2 ? &ranges : nullptr;
                    const Samples onRows = ResultOf(layer, below, above);
                    EXPECT_FALSE(onRows.empty());
                    EXPECT_EQ(ResultThroughImages(layer, below, above), onRows)
                        << static_cast<int>(mode) << " variant " << variant;
                }
            }
            CBandedImage image = ImageOfRow(below);
            EXPECT_FALSE(ApplyRowOpToRect(Layer(static_cast<ELayerBlendMode>(24)), image, ImageOfRow(above)));
        }
    }
}

// Each family's own kernel serves these, with no conversion around it.
TEST(LayerBlend, ServesTheFamiliesPairsDirectly) {
    using Pairs = std::vector<std::pair<EPixelType, EPixelType>>;
    const Pairs colors8{{Bgr8, Bgr8}, {Bgr8, Bgra8}, {Bgra8, Bgr8}, {Bgra8, Bgra8}};
    const Pairs greys8{{Grey8, Grey8}, {Grey8, GreyAlpha8}, {GreyAlpha8, Grey8}, {GreyAlpha8, GreyAlpha8}};
    const Pairs templates16{{Bgr16, Bgra16}, {Bgra16, Bgra16}, {Grey16, GreyAlpha16}, {GreyAlpha16, GreyAlpha16}};
    const Pairs normal{{GreyAlpha8, GreyAlpha8},
                       {GreyAlpha16, GreyAlpha16},
                       {Bgr8, Bgr8},
                       {Bgr8, Bgra8},
                       {Bgr8, Bgra16},
                       {Bgra8, Bgra8},
                       {Bgr16, Bgr16},
                       {Bgr16, Bgra16},
                       {Bgra16, Bgra8},
                       {Bgra16, Bgra16},
                       {Indexed8, Bgra8},
                       {Grey8, GreyAlpha8},
                       {Grey16, GreyAlpha16}};
    const auto join = [](std::initializer_list<Pairs> groups) {
        Pairs all;
        for (const Pairs& group : groups)
            all.insert(all.end(), group.begin(), group.end());
        return all;
    };
    const std::pair<std::vector<ELayerBlendMode>, Pairs> kFamilies[] = {
        {{Normal}, normal},
        {{Darken, Lighten, Multiply, Screen, Overlay, HardLight, SoftLight, Difference, ColorDodge, ColorBurn,
          Exclusion},
         join({colors8, greys8, templates16})},
        {{Dissolve, Behind, LinearDodge, LinearBurn, Dodge, Burn}, join({colors8, greys8})},
        {{HueHcy, SaturationHcy, ColorHcy, LuminosityHcy, Hue, Saturation, Color, Luminosity}, colors8},
    };
    for (const auto& [modes, pairs] : kFamilies) {
        for (const ELayerBlendMode mode : modes) {
            for (const auto& [dstType, srcType] : pairs) {
                for (const ETonalRange range : {ETonalRange::Flat, ETonalRange::Midtones}) {
                    const CRowOpDefLayerBlend layer = Layer(mode, 255, range);
                    const CRowOp op(layer, {{dstType}, {srcType}}, EKernelMode::KernelAuto);
                    EXPECT_TRUE(op.IsBound() && op.IntermediateType() == NoType)
                        << static_cast<int>(mode) << " on " << static_cast<int>(dstType) << ", "
                        << static_cast<int>(srcType);
                }
            }
        }
    }
}

// Eight instances a mode, of the separable, soft-light and dodge-burn templates; none for the other modes.
TEST(LayerBlend, HasPairKernelsForExactlyTheirPairs) {
    using Pairs = std::vector<std::pair<EPixelType, EPixelType>>;
    const Pairs kPairs{
        {Bgr8, Bgra8},       {Bgra8, Bgra8},           {Bgr16, Bgra16},       {Bgra16, Bgra16},
        {Grey8, GreyAlpha8}, {GreyAlpha8, GreyAlpha8}, {Grey16, GreyAlpha16}, {GreyAlpha16, GreyAlpha16}};
    const std::set<ELayerBlendMode> kTemplateModes{Darken,    Lighten,    HardLight,  Multiply,  Screen,   Overlay,
                                                   SoftLight, Difference, ColorDodge, ColorBurn, Exclusion};
    for (const ELayerBlendMode mode : kAllModes) {
        Pairs pairs;
        for (const RowKernelEntry& entry : GetPairKernels(mode))
            pairs.emplace_back(entry.dstType, entry.srcType);
        EXPECT_EQ(pairs, kTemplateModes.contains(mode) ? kPairs : Pairs()) << static_cast<int>(mode);
    }
}

TEST(LayerBlend, UsesAConversionChainOnlyForPairsWithoutAKernel) {
    const struct {
        ELayerBlendMode mode;
        EPixelType dst, src, intermediate;
    } kCases[] = {
        {Normal, Indexed8, Bgra8, NoType},
        {Normal, Bgr8, Bgra16, NoType},
        {Normal, Bgra8, Bgra16, Bgra8},
        {Normal, Grey16, GreyAlpha16, NoType},
        {Normal, Grey8, Grey8, Bgr8},
        {Multiply, GreyAlpha8, Grey8, NoType},
        {Multiply, GreyAlpha8, Bgra8, Bgra8},
        {Multiply, Bgr8, Bgra16, Bgra8},
        {Multiply, Grey16, GreyAlpha16, NoType},
        {Multiply, Bgr16, Bgr16, Bgra16},
        {Luminosity, Grey8, Grey8, Bgr8},
        {Dissolve, Bgra16, Bgra16, Bgra8},
        {Dodge, Bgra8, Bgr8, NoType},
        {Dodge, Bgra8, GreyAlpha8, Bgra8},
    };
    for (const auto& one : kCases) {
        const CRowOpDefLayerBlend layer(one.mode);
        const CRowOp op(layer, {{one.dst}, {one.src}}, EKernelMode::KernelAuto);
        EXPECT_EQ(op.IntermediateType(), one.intermediate) << "case " << &one - kCases;
    }
}

TEST(LayerBlend, FindKernelServesNormalItself) {
    const CRowOpDefLayerBlend layer = Layer(Normal, 128);
    const auto run = [&](const CTestRow& below, const CTestRow& above, EKernelMode mode) {
        layer.FindKernel(below.Side().type, above.Side().type, mode)(layer, {below.Side(), above.Side()});
        return below.AllSamples();
    };
    EXPECT_EQ(run({GreyAlpha8, {0, 128}}, {GreyAlpha8, {255, 255}}, EKernelMode::KernelPlain), (Samples{170, 192}));
    EXPECT_EQ(run({GreyAlpha8, {0, 128}}, {GreyAlpha8, {255, 255}}, EKernelMode::KernelFast), (Samples{0, 128}));
    EXPECT_EQ(run({Bgr8, {0, 0, 0}}, {Grey8, {9}}, EKernelMode::KernelPlain), (Samples{9, 9, 9}));
}

TEST(LayerBlend, OpacityIsClampedAndAtZeroChangesNothing) {
    const CTestRow rows[] = {{Bgra8, {100, 0, 255, 1, 7, 90, 180, 128}},
                             {Bgr8, {100, 0, 255, 7, 90, 180}},
                             {Bgr16, {25700, 0, 65535, 0, 257, 514}}};
    for (const ELayerBlendMode mode : kAllModes) {
        for (const CTestRow& below : rows) {
            const CTestRow above(below.Side().type.WithAlpha(), {0, 65535, 0, 65535, 9, 9, 9, 200});
            SCOPED_TRACE(static_cast<int>(mode));
            EXPECT_EQ(ResultOf(Layer(mode, -3), below, above), below.AllSamples());
            EXPECT_EQ(ResultOf(Layer(mode, 300), below, above), ResultOf(Layer(mode), below, above));
        }
    }
}

TEST(LayerBlend, KeepingTheAlphaChangesNoColour) {
    const CTestRow below(Bgra8, {200, 100, 50, 128}), above(Bgra8, {100, 150, 200, 254});
    for (const ELayerBlendMode mode : kAllModes) {
        CRowOpDefLayerBlend layer(mode);
        Samples expected = ResultOf(layer, below, above);
        if (mode != Behind)
            expected.back() = 128;
        layer.m_keepDstAlpha = true;
        EXPECT_EQ(ResultOf(layer, below, above), expected) << static_cast<int>(mode);
    }
}

TEST(LayerBlend, EachBlendIfTableCanRemoveTheLayer) {
    // The generic kernels reckon the luminances as 159 and 96, the Normal ones as 159 and 95.
    const CTestRow below(Bgra8, {200, 100, 50, 128}), above(Bgra8, {100, 150, 200, 254});
    for (const ELayerBlendMode mode : {Normal, Screen, Color, LuminosityHcy, ColorBurn, Dissolve, Behind, LinearBurn}) {
        const std::pair<BlendIfTable BlendIfRanges::*, int> tests[] = {
            {&BlendIfRanges::m_thisComposite, 159}, {&BlendIfRanges::m_underComposite, mode == Normal ? 95 : 96},
            {&BlendIfRanges::m_thisRed, 200},       {&BlendIfRanges::m_underRed, 50},
            {&BlendIfRanges::m_thisGreen, 150},     {&BlendIfRanges::m_underGreen, 100},
            {&BlendIfRanges::m_thisBlue, 100},      {&BlendIfRanges::m_underBlue, 200},
        };
        const Samples unrestricted = ResultOf(Layer(mode), below, above);
        ASSERT_NE(unrestricted, below.AllSamples());
        for (const auto& [table, level] : tests) {
            BlendIfRanges ranges = OpenRanges();
            CRowOpDefLayerBlend layer(mode);
            layer.m_blendIf = &ranges;
            EXPECT_EQ(ResultThroughImages(layer, below, above), unrestricted);
            (ranges.*table)[level] = 0;
            EXPECT_EQ(ResultThroughImages(layer, below, above), below.AllSamples())
                << static_cast<int>(mode) << " at " << level;
            ranges.m_enabled = 0;
            EXPECT_EQ(ResultThroughImages(layer, below, above), unrestricted);
        }
    }
}

TEST(LayerBlend, DissolveDrawsItsNoiseByPosition) {
    CRowOpDefLayerBlend layer = Layer(Dissolve, 100);
    layer.m_dissolveStep = -3;
    layer.m_dissolveOffsetX = 7;
    layer.m_dissolveOffsetY = -2;
    CBandedImage image = ImageOfBytes(60, 2, Grey8, Bytes(120, 0));
    const RECT rect{10, 1, 60, 2};
    ASSERT_TRUE(ApplyRowOpToRect(layer, image, ImageOfBytes(50, 1, Grey16, Bytes(100, 9)), &rect));

    Bytes expected(120, 0);
    for (int i = 0; i < 50; ++i)
        expected[70 + i] = GetNoiseTable()[127][(256 + 17 - 3 * i) % 128] <= 100 ? 9 : 0;
    EXPECT_EQ(BytesOfImage(image), expected);
}

TEST(LayerBlend, ComputedRoundingsEqualTheSharedTables) {
    for (uint32_t x = 0; x <= 255 * 255; ++x)
        ASSERT_EQ(TableMath::Divide(x), GetDiv255Table()[x]) << x;
    for (uint32_t whole = 1; whole <= 255; ++whole) {
        for (uint32_t part = 0; part <= whole; ++part)
            ASSERT_EQ(ShareWeight<8>(part, whole), GetReciprocalTable()[part][whole]) << part << " of " << whole;
    }
}

// No outside formula covers translucent pixels, so their exact results are pinned: noise of several types, with
// and without opacity, kept alpha, blend-if and tonal ranges.
TEST(LayerBlend, KeepsItsExactRoundings) {
    const std::map<ELayerBlendMode, uint32_t> kFingerprints = {
        {Normal, 0xF4C603FB},        {Darken, 0x92B2284E},     {Lighten, 0x3A0DD537},       {HueHcy, 0x612676CA},
        {SaturationHcy, 0x5BBE530C}, {ColorHcy, 0xBE3C356C},   {LuminosityHcy, 0x44E8A45C}, {Multiply, 0x8CFA945E},
        {Screen, 0xED5CC172},        {Dissolve, 0x3A5128CD},   {Overlay, 0x0BC221A9},       {HardLight, 0xFB5E28A8},
        {SoftLight, 0x5A4711FD},     {Difference, 0xF6C9FAD3}, {ColorDodge, 0x11C3377C},    {ColorBurn, 0x0493AC70},
        {Exclusion, 0x0975C5F6},     {Hue, 0x0A408B6A},        {Saturation, 0x2F995F5B},    {Color, 0x98746F7A},
        {Luminosity, 0xDF1685F7},    {Behind, 0x51E753AD},     {LinearDodge, 0x1ED8F804},   {LinearBurn, 0xC387D10B},
        {Dodge, 0x5C84926C},         {Burn, 0x83AE4502},
    };
    const std::pair<EPixelType, EPixelType> kPairs[] = {
        {Bgra8, Bgra8},        {Bgr8, Bgra8},    {Bgra8, Bgr8},   {GreyAlpha8, GreyAlpha8},
        {Grey8, GreyAlpha8},   {Bgra16, Bgra16}, {Bgr16, Bgra16}, {GreyAlpha16, GreyAlpha16},
        {Grey16, GreyAlpha16}, {Bgr8, Bgra16},   {Bgra16, Bgra8},
    };
    BlendIfRanges ranges = OpenRanges();
    int salt = 0;
    for (BlendIfTable* table :
         {&ranges.m_thisComposite, &ranges.m_thisRed, &ranges.m_thisGreen, &ranges.m_thisBlue, &ranges.m_underComposite,
          &ranges.m_underRed, &ranges.m_underGreen, &ranges.m_underBlue})
        std::ranges::generate(*table, [&] { return 255 - (salt += 37) % 61; });

    std::map<ELayerBlendMode, uint32_t> fingerprints;
    for (const auto& [dstType, srcType] : kPairs) {
        const CTestRow below = CTestRow::Noise(dstType, 99, 1), above = CTestRow::Noise(srcType, 99, 2);
        for (const ELayerBlendMode mode : kAllModes) {
            for (int variant = 0; variant < 5; ++variant) {
                CRowOpDefLayerBlend layer = Layer(mode, variant % 2 ? 143 : 255, static_cast<ETonalRange>(variant % 4));
                layer.m_keepDstAlpha = variant == 2;
                layer.m_blendIf = variant >= 3 ? &ranges : nullptr;
                ranges.m_thisCompositeOff = variant == 3;
                ranges.m_underCompositeOff = variant == 4;
                for (const uint32_t sample : ResultOf(layer, below, above))
                    fingerprints[mode] = fingerprints[mode] * 31 + sample;
            }
        }
    }
    for (const ELayerBlendMode mode : kAllModes)
        EXPECT_EQ(fingerprints[mode], kFingerprints.at(mode)) << "mode " << static_cast<int>(mode);
}

} // namespace
