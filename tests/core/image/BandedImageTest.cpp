#include "core/image/BandedImage.h"

#include <gtest/gtest.h>

#include <climits>

#include "core/color/ColorValue.h"
#include "core/image/BandPixelAccessor.h"
#include "core/image/ChannelCopy.h"
#include "core/image/ContentBounds.h"
#include "core/image/PackedRows.h"
#include "core/image/RawBuffer.h"
#include "core/image/RowLock.h"
#include "core/memory/MemBlockManager.h"
#include "support/MemoryShortage.h"
#include "support/TestImages.h"

using enum EPixelType;
using enum ECoreError;

namespace {

// The stored bits of one pixel of an image that is no crop.
uint64_t StoredPixel(const CBandedImage& image, int x, int y) {
    const int bits = image.Type().BitsPerPixel();
    uint64_t pixel = 0;
    for (int bit = 0; bit < bits; ++bit)
        pixel = pixel << 1 | PackedPixel<1>(image.Row(y), x * bits + bit);
    return pixel;
}

template <class Expected>
void ExpectPixels(const CBandedImage& image, Expected expected) {
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x)
            ASSERT_EQ(StoredPixel(image, x, y), expected(x, y)) << x << ", " << y;
    }
}

class EveryStorableType : public testing::TestWithParam<int> {
protected:
    // Starts inside a byte of a packed row, ends inside another, and crosses a band.
    static constexpr RECT kPart{3, 120, 14, 135};

    CPixelType m_type = EPixelType(GetParam());
    CBandedImage m_before = NoiseImage(21, 140, m_type);
    CBandedImage m_image = NoiseImage(21, 140, m_type);
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Image, EveryStorableType, testing::Range(1, 15));

TEST_P(EveryStorableType, ACopyOfACropHasItsPixelsAndPlace) {
    CBandedImage crop;
    crop.CropView(m_image, kPart);
    CBandedImage copy;
    copy.CopyFrom(crop);
    EXPECT_FALSE(copy.SharesStorageWith(m_image));
    EXPECT_TRUE(EqualRect(&copy.Bounds(), &kPart));
    ExpectPixels(copy, [&](int x, int y) { return StoredPixel(m_image, kPart.left + x, kPart.top + y); });
}

TEST_P(EveryStorableType, FillingACropChangesItAndNothingElse) {
    const CColorValue white(255, 255, 255, 255);
    CBandedImage filled;
    filled.Create(1, 1, m_type, &white);
    CBandedImage crop;
    crop.CropView(m_image, kPart);
    crop.Fill(white);
    EXPECT_NE(StoredPixel(filled, 0, 0), 0u);
    ExpectPixels(m_image, [&](int x, int y) {
        return PtInRect(&kPart, {x, y}) ? StoredPixel(filled, 0, 0) : StoredPixel(m_before, x, y);
    });
}

TEST_P(EveryStorableType, ARectangleMovesOverItselfInAnyDirection) {
    for (const POINT shift : {POINT{2, 0}, POINT{-1, 0}, POINT{1, 3}, POINT{0, -5}}) {
        m_image.CopyFrom(m_before);
        RECT target = kPart;
        OffsetRect(&target, shift.x, shift.y);
        m_image.CopyRectFrom(m_image, kPart, target);
        ExpectPixels(m_image, [&](int x, int y) {
            return PtInRect(&target, {x, y}) ? StoredPixel(m_before, x - shift.x, y - shift.y)
                                             : StoredPixel(m_before, x, y);
        });
    }
}

TEST(BandedImage, FillsEachLayoutAsTheColourGivesIt) {
    const CColorValue color(64, 128, 255, 100);
    const std::pair<EPixelType, Bytes> cases[] = {
        {IndexedAlpha8, {5 + 6 * 3 + 36 * 1, 100}},
        {GreyAlpha8, {122, 100}},
        {Bgr8, {255, 128, 64}},
        {PremulBgra8, {255, 128, 64, 100}},
        {PremulBgra16, {255, 255, 128, 128, 64, 64, 100, 100}},
    };
    for (const auto& [type, pixel] : cases) {
        CBandedImage image;
        image.Create(1, 1, type, &color);
        EXPECT_EQ(BytesOfImage(image), pixel) << CPixelType(type).Name();
    }
}

TEST(BandedImage, RefusesImpossibleSizesAndTypesAndIsThenEmpty) {
    const struct {
        int width, height;
        EPixelType type;
        ECoreError code;
    } cases[] = {{0, 5, Grey8, BadArgument},       {5, -1, Grey8, BadArgument},
                 {5, 5, GreyFloat, BadArgument},   {INT_MAX, 1, Bgra8, OutOfMemory},
                 {1, INT_MAX, Bgra8, OutOfMemory}, {1 << 24, 1 << 24, Bgra8, OutOfMemory}};
    for (const auto& c : cases) {
        CBandedImage image = NoiseImage(2, 2, Grey8);
        EXPECT_EQ(image.Create(c.width, c.height, c.type).Code(), c.code);
        EXPECT_FALSE(image.IsValid());
    }
}

TEST(BandedImage, TakesABuiltInPaletteByCountOrType) {
    CBandedImage image;
    image.Create(1, 1, Indexed4, nullptr, {}, 20);
    EXPECT_EQ(image.PaletteSize(), 16);
    image.Create(1, 1, Indexed8, nullptr, {}, 2);
    EXPECT_EQ(image.PaletteEntries()[1].rgbRed, 255);
    image.Create(1, 1, Indexed4, nullptr, {}, 3);
    image.Create(1, 1, Indexed8, nullptr, image.PaletteEntries());
    EXPECT_EQ(image.PaletteSize(), 3);
    EXPECT_EQ(image.PaletteEntries()[2].rgbGreen, 128);

    image.Row(0)[0] = 200; // past the palette
    image.SetViewType(Bgr8, EViewAccess::AccessRead);
    EXPECT_EQ(BytesOfImage(image), (Bytes{0, 0, 0}));
}

TEST(BandedImage, KeepsItsRowsBottomUpInBandsUntilTheLastShareGoes) {
    const uint64_t bytesBefore = CMemBlockManager::Instance().Statistics().bytes;
    CBandedImage crop;
    {
        CBandedImage image;
        image.Create(300, 129, Grey8);
        image.Row(128)[12] = 9;
        crop.CropView(image, {10, 100, 900, 900});
    }
    EXPECT_EQ(CMemBlockManager::Instance().Statistics().bytes, bytesBefore + 2 * 65536);

    RECT bands;
    crop.BandRange({0, 0, crop.Width(), crop.Height()}, bands);
    EXPECT_EQ(bands.bottom, 2);
    BandLockInfo info;
    crop.LockBand({0, 1}, info);
    EXPECT_EQ(std::tuple(info.width, info.height, info.stride, info.pixels[2]), std::tuple(290, 1, -384, 9));
    crop.UnlockBand({0, 1});
    EXPECT_EQ(crop.LockBand({0, 2}, info).Code(), BadArgument);

    crop.ReleaseStorage();
    EXPECT_EQ(CMemBlockManager::Instance().Statistics().bytes, bytesBefore);
}

TEST(BandedImage, ABadArgumentGivesItsCodeAndChangesNothing) {
    CBandedImage image = NoiseImage(100, 4, Grey8);
    const CBandedImage other = NoiseImage(100, 4, Grey8, 2);
    uint8_t* row;
    EXPECT_EQ(CBandedImage().LockRow(row, 0).Code(), NoData);
    EXPECT_EQ(image.LockRow(row, 4).Code(), BadArgument);
    EXPECT_EQ(image.LockRow(row, 0, -1).Code(), BadArgument);
    EXPECT_EQ(image.LockRow(row, 0, 95, 10).Code(), BadArgument);
    EXPECT_EQ(image.LockRow(row, 0, 1, INT_MAX).Code(), BadArgument);
    EXPECT_EQ(NoiseImage(16, 1, Indexed1).LockRow(row, 0, 3).Code(), BadArgument);
    EXPECT_EQ(image.CropView(other, {100, 0, 120, 4}).Code(), BadArgument);
    EXPECT_EQ(image.CopyRectFrom(other, {90, 0, 110, 2}, {0, 0, 10, 2}).Code(), BadArgument);
    EXPECT_EQ(image.CopyRectFrom(other, {0, 0, 10, 2}, {0, -1, 10, 2}).Code(), BadArgument);
    EXPECT_EQ(image.CopyFrom(CBandedImage()).Code(), BadArgument);
    EXPECT_EQ(CopyImagePixels(image, NoiseImage(100, 4, Indexed8)).Code(), BadArgument);
    EXPECT_EQ(CopyChannel(image, NoiseImage(100, 4, Grey16), 0, 0).Code(), BadArgument);
    EXPECT_EQ(CopyChannel(image, NoiseImage(100, 5, Grey8), 0, 0).Code(), BadArgument);
    EXPECT_EQ(CopyChannel(image, other, 1, 0).Code(), BadArgument);
    EXPECT_FALSE(image.Premultiply());
    EXPECT_EQ(BytesOfImage(image), BytesOfImage(NoiseImage(100, 4, Grey8)));
}

TEST(BandedImage, KeepsItsPixelsWhenThereIsNoMemoryForACopy) {
    const CBandedImage before = NoiseImage(3, 2, Grey8);
    const CBandedImage source = NoiseImage(2, kBandRows + 1, Indexed8);
    CBandedImage image;
    ECoreError code = None;
    FailEachAllocation({.prepare = [&] { image = before; },
                        .work = [&] { code = image.CopyFrom(source).Code(); },
                        .check =
                            [&](bool struck) {
                                EXPECT_EQ(code, struck ? OutOfMemory : None);
                                EXPECT_EQ(BytesOfImage(image), BytesOfImage(struck ? before : source));
                            }});
}

TEST(BandedImage, CropsItselfAfterWritingLockedRowsBack) {
    CBandedImage image = ImageOfBytes(3, 1, GreyAlpha8, {1, 2, 3, 4, 5, 6});
    image.SetChannelView(EChannel::Alpha);
    image.LockRowAddress(0)[2] = 60;
    image.CropView(image, {1, 0, 3, 1});
    image.CropView(image, {2, 0, 3, 1});
    EXPECT_EQ(BytesOfImage(image), (Bytes{5, 60}));
}

TEST(BandedImage, MakeReusesStorageThatFits) {
    CBandedImage image = ImageOfBytes(1, 1, Bgra8, {1, 2, 3, 4});
    const CBandedImage whole = image;
    image.SetChannelView(EChannel::Green);
    image.MakeGrey8(1, 1);
    EXPECT_EQ(BytesOfImage(whole), (Bytes{1, 0, 3, 4}));
    image.MakeGrey8(2, 1);
    EXPECT_FALSE(image.SharesStorageWith(whole));
}

TEST(BandedImage, PremultipliesInPlaceAndBack) {
    CBandedImage grey = ImageOfBytes(2, 1, GreyAlpha8, {200, 128, 50, 0});
    grey.Premultiply();
    EXPECT_EQ(BytesOfImage(grey), (Bytes{100, 128, 0, 0}));
    CBandedImage color = ImageOfBytes(2, 1, Bgra8, {128, 64, 32, 128, 9, 9, 9, 0});
    color.Unpremultiply();
    EXPECT_EQ(BytesOfImage(color), (Bytes{255, 128, 64, 128, 0, 0, 0, 0}));
}

TEST(BandPixelAccessor, StepsByStoredPixelsAndOutlivesItsImage) {
    CBandedImage image = NoiseImage(10, 200, Bgr8);
    const uint8_t* expected = image.Row(131) + 3 * 7 + 2;
    const uint8_t value = *expected;
    image.CropView(image, {2, 100, 10, 200});
    image.SetChannelView(EChannel::Red);
    CBandPixelAccessor accessor;
    accessor.Attach(image);
    image.Clear();
    accessor.SetOffset({1, 1});
    EXPECT_EQ(accessor.PixelAddress(4, 30), expected);
    EXPECT_EQ(*accessor.PixelAddress(4, 30), value);
    EXPECT_THROW(accessor.PixelAddress(0, 99), CErrorResult);
    EXPECT_EQ(accessor.Attach(NoiseImage(8, 1, Indexed4)).Code(), BadArgument);
}

TEST(ChannelCopy, ChangesOnlyItsChannel) {
    CBandedImage bytes = ImageOfBytes(2, 1, Bgra8, {1, 2, 3, 4, 5, 6, 7, 8});
    CopyChannel(bytes, ImageOfBytes(2, 1, Grey8, {40, 80}), 3, 0);
    CopyChannel(bytes, bytes, 0, 3);
    EXPECT_EQ(BytesOfImage(bytes), (Bytes{40, 2, 3, 40, 80, 6, 7, 80}));
    CBandedImage words = ImageOfBytes(1, 1, GreyAlpha16, {1, 2, 3, 4});
    CopyChannel(words, ImageOfBytes(1, 1, Bgr16, {5, 6, 7, 8, 9, 10}), 1, 2);
    EXPECT_EQ(BytesOfImage(words), (Bytes{1, 2, 9, 10}));
}

TEST(ChannelCopy, RefusesWhatItCannotCopyAndWritesNothing) {
    CBandedImage viewed = NoiseImage(3, 2, Bgra8, 3);
    ASSERT_FALSE(viewed.SetViewType(Bgr8).Failed());
    const struct {
        CBandedImage destination, source;
        int destinationChannel, sourceChannel;
    } kCases[] = {
        {NoiseImage(3, 2, Bgra16), NoiseImage(3, 2, Grey8), 3, 0},
        {NoiseImage(3, 2, Bgra8), NoiseImage(3, 2, Grey8), 4, 0},
        {NoiseImage(3, 2, Bgra8), NoiseImage(3, 2, Grey8), -1, 0},
        {NoiseImage(3, 2, Bgra8), NoiseImage(3, 2, Grey8), 0, 1},
        {NoiseImage(3, 2, Bgra8), NoiseImage(3, 1, Grey8), 0, 0},
        {NoiseImage(3, 2, Bgr8), viewed, 0, 0},
        {NoiseImage(3, 2, Indexed4), NoiseImage(3, 2, Indexed4), 0, 0},
        {NoiseImage(3, 2, Indexed1), NoiseImage(3, 2, Grey8), 0, 0},
    };
    for (auto [destination, source, destinationChannel, sourceChannel] : kCases) {
        const Bytes before = BytesOfImage(destination);
        EXPECT_EQ(CopyChannel(destination, source, destinationChannel, sourceChannel).Code(), BadArgument)
            << destination.Type().Name() << " from " << source.Type().Name();
        EXPECT_EQ(BytesOfImage(destination), before);
    }
}

TEST(ContentBounds, EncloseWhatDiffersFromTheBackground) {
    const auto bounds = [](const Bytes& mask, bool white) {
        const RECT rect = FindContentBounds(ImageOfBytes(3, 3, Grey8, mask), white);
        return std::array<int, 4>{rect.left, rect.top, rect.right, rect.bottom};
    };
    EXPECT_EQ(bounds({0, 0, 0, 0, 0, 1, 0, 9, 0}, false), (std::array{1, 1, 3, 3}));
    EXPECT_EQ(bounds({255, 0, 255, 255, 255, 255, 255, 255, 255}, true), (std::array{1, 0, 2, 1}));
    EXPECT_EQ(bounds(Bytes(9, 0), false), (std::array{2, 2, 1, 1}));
}

TEST(PackedRows, RunsLeaveTheirNeighbours) {
    Bytes row(4, 0xFF);
    ClearBitRun(row.data(), 5, 1, 8);
    ClearBitRun(row.data(), 5, 4, 16);
    EXPECT_EQ(row, (Bytes{0xF8, 0x00, 0x07, 0xFF}));
    FillNibbleRun(7, &row[1], 3, 4);
    EXPECT_EQ(row, (Bytes{0xF8, 0x07, 0x77, 0x7F}));
}

TEST(RawBuffer, FillsMirrorsAndCopies) {
    Bytes bytes(11, 0);
    FillPattern(bytes.data(), "\1\2", 2, 5);
    bytes[0] = 9;
    ReverseElements(bytes.data(), 2, 5);
    EXPECT_EQ(bytes, (Bytes{1, 2, 1, 2, 1, 2, 1, 2, 9, 2, 0}));

    Bytes from{1, 2, 3, 4, 5, 6};
    Bytes to(6, 0);
    const RawBufferView bottomUp{3, 2, &to[3], -3};
    EXPECT_EQ(bottomUp.CopyRect({3, 2, from.data(), 3}, {0, 0}, {1, 0}, {2, 2}), 4);
    EXPECT_EQ(to, (Bytes{5, 6, 0, 2, 3, 0}));
}
