#include "core/color/PaletteSearch.h"

#include <gtest/gtest.h>

#include <array>
#include <random>

namespace {

TEST(PaletteSearch, FindsTheLowestOfTheNearestEntries) {
    const RGBQUAD palette[] = {{0, 0, 0, 0}, {0, 0, 110, 0}, {0, 0, 90, 0}, {100, 0, 0, 0}, {100, 0, 0, 0}};
    EXPECT_EQ(NearestPaletteIndex(100, 0, 0, palette), 1);
    EXPECT_EQ(NearestPaletteIndex(0, 0, 100, palette), 3);
    EXPECT_EQ(NearestPaletteIndex(1, 2, 3, {}), 0);
    EXPECT_EQ(LookupPaletteIndex(256 + 90, 0, 0, palette), 2);
    EXPECT_EQ(LookupPaletteIndex(1, 2, 3, {}), -1);
}

TEST(PaletteSearch, TheAcceleratorAgreesWithThePlainScan) {
    // Coarse levels make for ties and repeated colours.
    std::minstd_rand random(1);
    const auto level = [&](unsigned step) { return uint8_t(random() % 256 / step * step); };
    std::vector<RGBQUAD> palette(256);
    for (RGBQUAD& entry : palette)
        entry = {level(32), level(32), level(32), 0};

    for (const bool remembersResults : {false, true}) {
        PaletteSearchAccel accel(remembersResults);
        for (int i = 0; i < 8000; ++i) {
            const int red = level(16);
            const int green = level(16);
            const int blue = level(i % 2 + 15);
            ASSERT_EQ(NearestPaletteIndex(red, green, blue, palette, &accel),
                      NearestPaletteIndex(red, green, blue, palette));
        }
        // Levels outside 0 to 255, as a colour's setters pass them on, fall in no bucket.
        for (const auto& [red, green, blue] : {std::array{300, 0, 0}, {-1, 128, 0}, {0, 0, 1 << 20}})
            EXPECT_EQ(NearestPaletteIndex(red, green, blue, palette, &accel),
                      NearestPaletteIndex(red, green, blue, palette));
    }
}

TEST(PaletteSearch, TheCacheAnswersByCellForUpToFourPalettes) {
    const std::vector<std::vector<RGBQUAD>> palettes(5, {{0, 0, 0, 0}, {0, 0, 7, 0}});
    const auto isCached = [](Palette palette) {
        return LookupPaletteIndex(0, 0, 0, palette) == LookupPaletteIndex(7, 0, 0, palette);
    };
    PaletteCache::Register(palettes[0]); // twice, in one slot
    for (const auto& palette : palettes)
        PaletteCache::Register(palette);
    EXPECT_TRUE(isCached(palettes[3]));
    EXPECT_FALSE(isCached(palettes[4]));
    EXPECT_EQ(LookupPaletteIndex(8, 0, 0, palettes[3]), 1);

    for (const auto& palette : palettes) {
        PaletteCache::Unregister(palette);
        EXPECT_FALSE(isCached(palette));
    }
}

} // namespace
