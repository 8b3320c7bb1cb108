#include "core/color/ColorValue.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using enum EColorMatchMode;

constexpr RGBQUAD kPalette[] = {{0, 0, 0, 0}, {10, 20, 200, 0}, {255, 255, 255, 0}, {10, 20, 200, 0}};

uint32_t WordOf(const CColorValue& color, Palette palette = {}) {
    uint32_t word = 0;
    color.GetColorRefAlpha(word, palette);
    return word;
}

int IndexOf(const CColorValue& color, Palette palette) {
    int index = -1;
    color.GetIndex(index, palette);
    return index;
}

TEST(ColorValue, KeepsChannelsInTheirOrder) {
    const std::array<uint8_t, 4> bgra{255, 128, 64, 9};
    CColorValue color;
    color.SetBgra(bgra.data());
    EXPECT_EQ(WordOf(color), 0x09FF8040u);
    EXPECT_EQ((std::array{color.GetBlue(), color.GetGreen(), color.GetRed(), color.GetAlpha()}),
              (std::array{255, 128, 64, 9}));

    std::array<int, 4> values{};
    color.GetRgba(values[0], values[1], values[2], values[3]);
    EXPECT_EQ(values, (std::array{64, 128, 255, 9}));
    color.GetRgba16(values[0], values[1], values[2], values[3]);
    EXPECT_EQ(values, (std::array{16448, 32896, 65535, 2313}));
    color.GetGreyAlphaInts(values[0], values[1]);
    color.GetGrey16(values[2]);
    EXPECT_EQ(values, (std::array{122, 9, 31518, 2313}));

    color.SetColorRef(0x01020304);
    EXPECT_EQ(WordOf(color), 0xFF020304u);
    color.SetRgb(300, 0, 0);
    uint32_t word = 0;
    color.GetColorRef(word);
    EXPECT_EQ(word, 44u);
}

TEST(ColorValue, ResolvesAgainstEachPaletteThatItIsGiven) {
    const CColorValue color(190, 0, 0, 7, kPalette);
    EXPECT_EQ(WordOf(color), 0x070A14C8u);
    EXPECT_EQ(IndexOf(color, {}), 1);
    EXPECT_EQ(WordOf(color, SixteenColorPalette()), 0x070000FFu);
    EXPECT_EQ(IndexOf(color, SixteenColorPalette()), 9);
    EXPECT_EQ(IndexOf(CColorValue(3, kPalette), kPalette), 3);
    EXPECT_EQ(WordOf(CColorValue(2, {}), kPalette), 0xFFFFFFFFu);
    EXPECT_EQ(WordOf(CColorValue(1, 2, 3, 4, Palette(kPalette, size_t{0}))), 0x04030201u);
}

TEST(ColorValue, GettersFailForWhatItDoesNotHold) {
    const CColorValue indexOnly(5, kPalette);
    uint32_t word = 77;
    int value = 77;
    EXPECT_TRUE(indexOnly.GetColorRef(word, kPalette).Is(ECoreError::BadArgument));
    EXPECT_TRUE(indexOnly.GetGrey(value).Is(ECoreError::BadArgument));
    EXPECT_TRUE(CColorValue::FromGrey(1).GetIndex(value).Is(ECoreError::BadArgument));
    EXPECT_THROW(CColorValue().GetGrey(value), CErrorResult);
    EXPECT_EQ(word, 77u);
    EXPECT_EQ(value, 77);
    EXPECT_EQ(indexOnly.GetRed(kPalette), -1);
    EXPECT_EQ(IndexOf(indexOnly, {}), 5);

    // The 16-bit getters ask for nothing, and a colour that was never set is transparent black.
    std::array<int, 5> values{1, 1, 1, 1, 1};
    CColorValue().GetRgba16(values[0], values[1], values[2], values[3]);
    CColorValue().GetGrey16(values[4]);
    EXPECT_EQ(values, (std::array{0, 0, 0, 0, 0}));
}

TEST(ColorValue, MatchesFromTheLeastSufficientTolerance) {
    const struct {
        EColorMatchMode mode;
        CColorValue a;
        CColorValue b;
        int tolerance;
    } cases[] = {
        {PerChannel, {9, 9, 9, 255}, {9, 9, 10, 1}, 1},
        {PerChannel, {0, 0, 0, 255}, {0, 127, 0, 255}, 100},
        {PerChannel, {9, 9, 9, 255}, {9, 9, 9, 0}, 200},
        {Luminance, {0, 0, 0, 255}, {100, 0, 0, 255}, 24},
        {AlphaOnly, {0, 0, 0, 0}, {255, 0, 0, 3}, 3},
        {HueSaturation, {255, 0, 36, 255}, {255, 18, 0, 255}, 15}, // hues 250 and 3
        {HueOnly, {255, 0, 36, 255}, {255, 18, 0, 255}, 194},
        {HueSaturation, {255, 0, 0, 255}, {150, 50, 50, 255}, 100}, // saturations 255 and 128
    };
    for (auto [mode, a, b, tolerance] : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << int(mode) << " at " << tolerance);
        a.SetMatchMode(mode);
        EXPECT_TRUE(a.Match(mode, tolerance, b) && b.Match(mode, tolerance, a) && a.MatchFast(mode, tolerance, b));
        EXPECT_FALSE(a.Match(mode, tolerance - 1, b) || a.MatchFast(mode, tolerance - 1, b));
    }
}

TEST(ColorValue, MatchesEarlyOnTransparencyAndMissingColors) {
    const CColorValue none;
    const CColorValue clear(1, 2, 3, 0);
    EXPECT_TRUE(none.Match(AnyColor, 0, none));
    EXPECT_FALSE(none.Match(Opaque, 250, none));
    EXPECT_TRUE(clear.Match(PerChannel, 0, {200, 0, 0, 0}));
    EXPECT_FALSE(clear.Match(Opaque, 250, {1, 2, 3, 1}));
    EXPECT_TRUE(CColorValue(0, 0, 0, 1).Match(Opaque, 0, {255, 0, 0, 255}));
}

TEST(ColorValue, TheMatchModeStaysWithItsObject) {
    CColorValue color;
    color.SetMatchMode(Luminance);
    color.SetMatchMode(EColorMatchMode{7});
    color = CColorValue(59, 0, 0, 255);
    const CColorValue equallyBright(0, 30, 0, 255);
    EXPECT_TRUE(color.MatchFast(PerChannel, 0, equallyBright));
    EXPECT_FALSE(CColorValue(color).MatchFast(Luminance, 0, equallyBright));
}

} // namespace
