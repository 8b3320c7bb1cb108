#include "core/color/ColorModels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

int Difference(Rgb8 a, Rgb8 b) {
    return std::max({std::abs(a.red - b.red), std::abs(a.green - b.green), std::abs(a.blue - b.blue)});
}

TEST(ColorModels, KnownColorsOfEverySector) {
    const struct {
        Rgb8 color;
        Hls hls8;
        Hls hls12;
        Hcy hcy;
    } cases[] = {
        {{100, 100, 100}, {0, 0, 100}, {0, 0, 1600}, {-1, 0, 1600}},
        {{255, 255, 255}, {0, 0, 255}, {0, 0, 4080}, {-1, 0, 4080}},
        {{255, 0, 0}, {0, 255, 128}, {0, 4080, 2040}, {0, 4080, 1224}},
        {{255, 255, 0}, {43, 255, 127}, {683, 4080, 2040}, {680, 4080, 3631}},
        {{0, 255, 0}, {85, 255, 128}, {1365, 4080, 2040}, {1360, 4080, 2407}},
        {{0, 0, 255}, {171, 255, 128}, {2731, 4080, 2040}, {2720, 4080, 448}},
        {{255, 0, 1}, {0, 255, 127}, {0, 4080, 2040}, {4078, 4080, 1225}},
        {{100, 200, 170}, {115, 122, 150}, {1843, 1950, 2400}, {1836, 1600, 2667}},
        {{50, 20, 90}, {189, 163, 55}, {3023, 2607, 880}, {3011, 1120, 587}},
    };
    for (const auto& [color, hls8, hls12, hcy] : cases) {
        SCOPED_TRACE(testing::PrintToString(color));
        EXPECT_EQ(RgbToHls8(color.red, color.green, color.blue), hls8);
        EXPECT_EQ(RgbToHls12(color.red, color.green, color.blue), hls12);
        EXPECT_EQ(RgbToHcy(color.red, color.green, color.blue), hcy);
    }
}

TEST(ColorModels, ColorsSurviveTheRoundTrip) {
    for (int index = 0; index < 18 * 18 * 18; ++index) {
        const Rgb8 color{uint8_t(index % 18 * 15), uint8_t(index / 18 % 18 * 15), uint8_t(index / 324 * 15)};
        const Hcy hcy = RgbToHcy(color.red, color.green, color.blue);
        ASSERT_LE(Difference(HcyToRgb(hcy.hue, hcy.chroma, hcy.luma), color), 1) << index;
        // The two directions disagree on the length of a turn by 16 steps, which are 6 levels.
        const Hls hls = RgbToHls12(color.red, color.green, color.blue);
        ASSERT_LE(Difference(HlsToRgb12(hls.hue, hls.saturation, hls.lightness), color), 6) << index;
    }
    EXPECT_EQ(HlsToRgb12(0, 4080, 2040), (Rgb8{255, 0, 0}));
    EXPECT_EQ(HlsToRgb12(2380, 4080, 2040), (Rgb8{0, 128, 255}));
    EXPECT_EQ(HlsToRgb12(999, 0, 2047), (Rgb8{128, 128, 128}));
}

TEST(ColorModels, AColorThatCannotBeShownKeepsItsLuma) {
    for (int hue = 0; hue <= 4080; hue += 85) {
        for (int luma = 0; luma <= 4080; luma += 60) {
            const Rgb8 color = HcyToRgb(hue, 4080, luma);
            ASSERT_NEAR(RgbToHcy(color.red, color.green, color.blue).luma, luma, 10) << hue;
        }
    }
}

} // namespace
