#include "core/image/Dib.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <random>
#include <vector>

#include "core/memory/LockAccessorEx.h"
#include "support/TestImages.h"

using enum EPixelType;

namespace {

BITMAPINFOHEADER Header(int width, int height, int bitCount) {
    return {sizeof(BITMAPINFOHEADER), width, height, 1, WORD(bitCount), BI_RGB, 0, 0, 0, 0, 0};
}

Bytes MakeDib(const BITMAPINFOHEADER& header, Palette colors, const Bytes& rows) {
    Bytes dib(sizeof header);
    std::memcpy(dib.data(), &header, sizeof header);
    for (const std::byte byte : std::as_bytes(colors))
        dib.push_back(uint8_t(byte));
    dib.insert(dib.end(), rows.begin(), rows.end());
    return dib;
}

const Bytes kTwoRows{1, 2, 3, 4, 5, 6, 7, 8};

} // namespace

TEST(Dib, ItsDepthAndColoursGiveTheTypeAndItsHeightTheRowOrder) {
    const struct {
        int bits, height;
        Palette colors;
        EPixelType type;
        Bytes pixels;
    } cases[] = {
        {1, 2, TwoColorPalette(), Indexed1, {5, 1}},
        {4, -2, SixteenColorPalette(), Indexed4, {1, 5}},
        {8, 2, ColorCubePalette(), Indexed8, {5, 1}},
        {8, 2, GreyRampPalette(), Grey8, {5, 1}},
        {16, 2, ColorCubePalette(), IndexedAlpha8, {5, 6, 1, 2}},
        {16, -2, GreyRampPalette(), GreyAlpha8, {1, 2, 5, 6}},
        {24, 2, {}, Bgr8, {5, 6, 7, 1, 2, 3}},
        {32, -2, {}, Bgra8, kTwoRows},
        {24, 0, {}, Bgr8, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bits);
        const Bytes dib = MakeDib(Header(1, c.height, c.bits), c.colors, kTwoRows);
        BinHandle bin = BinAlloc(0, dib.size());
        std::ranges::copy(dib, CLockAccessorEx(bin.Get()).Pointer());
        CBandedImage image;
        image.CreateFromBin(bin.Detach());
        EXPECT_EQ(image.Type(), c.type);
        EXPECT_EQ(BytesOfImage(image), c.pixels);
        EXPECT_EQ(image.PaletteEntries().size(), c.colors.size());
    }
}

TEST(Dib, ABitmapThatIsNotWhatItSaysIsRefused) {
    BITMAPINFOHEADER compressed = Header(1, 2, 8);
    compressed.biCompression = BI_RLE8;
    const std::pair<Bytes, CPixelType> cases[] = {
        {MakeDib(compressed, GreyRampPalette(), kTwoRows), NoType},
        {MakeDib(Header(1, 2, 24), {}, kTwoRows), Bgra8},
        {MakeDib(Header(1, 3, 24), {}, kTwoRows), NoType},
        {MakeDib(Header(1, 2, 8), TwoColorPalette(), kTwoRows), NoType},
        {MakeDib(Header(1, 2, 2), GreyRampPalette(), kTwoRows), NoType},
        {MakeDib(Header(INT_MAX, INT_MAX, 32), {}, kTwoRows), NoType},
        {MakeDib(Header(1, INT_MIN, 32), {}, kTwoRows), NoType},
        {Bytes(39), NoType},
    };
    CBandedImage image = ImageOfBytes(1, 1, Grey8, {42});
    for (const auto& [dib, type] : cases)
        EXPECT_EQ(image.CreateFromDib(dib, type).Code(), ECoreError::BadArgument);
    EXPECT_EQ(BytesOfImage(image), Bytes{42});
}

// Every storable type goes through a bitmap of its own depth, or is refused as no bitmap's type.
TEST(Dib, EveryStorableTypeComesBackFromABitmapOrIsRefused) {
    for (int id = 1; id <= 14; ++id) {
        const CPixelType type = EPixelType(id);
        SCOPED_TRACE(type.Name());
        const CBandedImage image = NoiseImage(13, 3, type);
        const int bits = type.BitsPerPixel();
        std::vector<RGBQUAD> colors;
        if (type.IsIndexed() || type.IsGrey()) {
            const Palette seen = type.IsGrey() ? GreyRampPalette() : image.PaletteEntries();
            colors.assign(seen.begin(), seen.end());
            colors.resize(size_t{1} << std::min(bits, 8));
        }
        Bytes rows;
        for (int y = image.Height() - 1; y >= 0; --y) {
            rows.insert(rows.end(), image.Row(y), image.Row(y) + type.BytesFor(image.Width()));
            rows.resize(rows.size() + DibRowBytes(image.Width(), bits) - type.BytesFor(image.Width()));
        }
        CBandedImage imported;
        const ECoreError code = imported.CreateFromDib(MakeDib(Header(13, 3, bits), colors, rows), type).Code();
        if (!type.Is8Bit() && !type.IsIndexed()) {
            EXPECT_EQ(code, ECoreError::BadArgument);
            continue;
        }
        EXPECT_EQ(imported.Type(), type);
        EXPECT_EQ(BytesOfImage(imported), BytesOfImage(image));
        EXPECT_TRUE(std::ranges::equal(imported.PaletteEntries(), image.PaletteEntries(),
                                       [](RGBQUAD a, RGBQUAD b) { return std::memcmp(&a, &b, sizeof a) == 0; }));
    }
}

// The sanitizers watch what is read.
TEST(Dib, ADamagedHeaderGivesAnImageOrItsCode) {
    std::minstd_rand random;
    for (int round = 0; round < 2000; ++round) {
        Bytes dib = MakeDib(Header(3, 2, 8), GreyRampPalette(), kTwoRows);
        for (int damage = 0; damage < 2; ++damage)
            dib[random() % sizeof(BITMAPINFOHEADER)] = uint8_t(random() >> random() % 32);
        CBandedImage image;
        const ECoreError code = image.CreateFromDib(dib).Code();
        ASSERT_EQ(code, image.IsValid() ? ECoreError::None : ECoreError::BadArgument);
    }
}
