#include <gtest/gtest.h>

#include <algorithm>

#include "core/image/BandedImage.h"
#include "core/image/RowLock.h"
#include "support/TestImages.h"

using enum EPixelType;
using enum EViewAccess;
using enum ECoreError;

namespace {

struct ViewCase {
    EPixelType storage, view;
    Bytes stored, seen;
    Bytes storedAgain; // after what was seen is written to zeroed pixels; empty for a view that can only be read
};

// Two pixels each. The indexed ones use the built-in palettes.
const ViewCase kViews[] = {
    {Indexed1, Indexed8, {0x40}, {0, 1}, {0x40}},
    {Indexed1, Bgr8, {0x40}, {0, 0, 0, 255, 255, 255}, {}},
    {Indexed1, Bgra8, {0x80}, {255, 255, 255, 255, 0, 0, 0, 255}, {}},
    {Indexed4, Indexed8, {0x9C}, {9, 12}, {0x9C}},
    {Indexed4, Bgr8, {0x9C}, {0, 0, 255, 255, 0, 0}, {}},
    {Indexed4, Bgra8, {0x12}, {0, 0, 128, 255, 0, 128, 0, 255}, {}},
    {Indexed8, IndexedAlpha8, {3, 4}, {3, 255, 4, 255}, {3, 4}},
    {Indexed8, Bgr8, {1, 36}, {51, 0, 0, 0, 0, 51}, {}},
    {Indexed8, Bgra8, {1, 6}, {51, 0, 0, 255, 0, 51, 0, 255}, {}},
    {IndexedAlpha8, Indexed8, {3, 9, 4, 8}, {3, 4}, {3, 255, 4, 255}},
    {IndexedAlpha8, Bgra8, {1, 9, 6, 8}, {51, 0, 0, 9, 0, 51, 0, 8}, {}},
    {Grey8, GreyAlpha8, {3, 4}, {3, 255, 4, 255}, {3, 4}},
    {Grey8, Bgr8, {3, 4}, {3, 3, 3, 4, 4, 4}, {3, 4}},
    {Grey8, Bgra8, {3, 4}, {3, 3, 3, 255, 4, 4, 4, 255}, {3, 4}},
    {GreyAlpha8, Bgra8, {90, 40, 1, 2}, {90, 90, 90, 40, 1, 1, 1, 2}, {90, 40, 1, 2}},
    {Bgr8, Grey8, {255, 128, 64, 0, 0, 255}, {122, 76}, {122, 122, 122, 76, 76, 76}},
    {Bgr8, GreyAlpha8, {255, 128, 64, 0, 0, 255}, {122, 255, 76, 255}, {122, 122, 122, 76, 76, 76}},
    {Bgr8, Bgra8, {1, 2, 3, 4, 5, 6}, {1, 2, 3, 255, 4, 5, 6, 255}, {1, 2, 3, 4, 5, 6}},
    {Bgra8, GreyAlpha8, {255, 128, 64, 9, 0, 0, 0, 8}, {122, 9, 0, 8}, {122, 122, 122, 9, 0, 0, 0, 8}},
    {Bgra8, Bgr8, {1, 2, 3, 9, 4, 5, 6, 8}, {1, 2, 3, 4, 5, 6}, {1, 2, 3, 255, 4, 5, 6, 255}},
    {Bgra8,
     PremulBgra8,
     {255, 128, 64, 128, 7, 7, 7, 0},
     {128, 64, 32, 128, 0, 0, 0, 0},
     {255, 128, 64, 128, 0, 0, 0, 0}},
    {PremulBgra8,
     Bgra8,
     {128, 64, 32, 128, 1, 2, 3, 255},
     {255, 128, 64, 128, 1, 2, 3, 255},
     {128, 64, 32, 128, 1, 2, 3, 255}},
};

void WriteRow(const CBandedImage& image, const Bytes& bytes, int first = 0, int count = -1) {
    std::ranges::copy(bytes, CRowLock(image, 0, first, count).Data());
}

} // namespace

TEST(TypeViews, ConvertBothWays) {
    for (const ViewCase& c : kViews) {
        SCOPED_TRACE(std::string(CPixelType(c.storage).Name()) + " as " + CPixelType(c.view).Name());
        CBandedImage image = ImageOfBytes(2, 1, c.storage, c.stored);
        image.SetViewType(c.view, AccessRead);
        EXPECT_EQ(BytesOfImage(image), c.seen);

        image.Create(2, 1, c.storage);
        if (image.SetViewType(c.view, AccessWrite).Failed()) {
            EXPECT_TRUE(c.storedAgain.empty());
            continue;
        }
        WriteRow(image, c.seen);
        image.SetViewType(NoType);
        EXPECT_EQ(BytesOfImage(image), c.storedAgain);
    }
}

TEST(TypeViews, ExistForNoOtherPair) {
    size_t accepted = 0;
    for (int storage = 1; storage <= 14; ++storage) {
        CBandedImage image = NoiseImage(1, 1, EPixelType(storage));
        for (int view = 1; view <= 19; ++view)
            accepted += view != storage && !image.SetViewType(EPixelType(view), AccessRead).Failed();
    }
    EXPECT_EQ(accepted, std::size(kViews));
}

TEST(ChannelViews, TouchOnlyTheirBytesAndExcludeTypeViews) {
    const CBandedImage stored = ImageOfBytes(2, 1, Bgra8, {1, 2, 3, 4, 5, 6, 7, 8});
    CBandedImage image = stored;
    image.SetChannelView(EChannel::Green);
    EXPECT_EQ(BytesOfImage(CBandedImage(image)), (Bytes{2, 6}));
    WriteRow(image, {20, 60});
    EXPECT_EQ(image.SetViewType(Bgr8).Code(), BadArgument);
    image.SetChannelView(EChannel::ColorNoAlpha);
    WriteRow(image, {9, 9, 9}, 1);
    EXPECT_EQ(BytesOfImage(stored), (Bytes{1, 20, 3, 4, 9, 9, 9, 8}));

    CBandedImage like;
    like.CreateLike(5, 5, image, AccessRead);
    EXPECT_EQ(std::pair(like.Type(), like.ViewType()), std::pair(CPixelType(Bgra8), CPixelType(Bgr8)));

    image.SetChannelView(EChannel::NoChannel);
    image.SetViewType(Bgr8);
    EXPECT_EQ(image.SetChannelView(EChannel::Alpha).Code(), BadArgument);
}

TEST(Views, WriteARowBackAtItsLastUnlock) {
    CBandedImage image = ImageOfBytes(2, 1, Bgr8, Bytes(6, 0));
    image.SetViewType(Grey8);
    uint8_t* row = image.LockRowAddress(0);
    EXPECT_EQ(image.LockRowAddress(0), row);
    EXPECT_THROW(image.LockRowAddress(0, 1), CErrorResult);
    row[0] = 200;
    image.UnlockRow(0);
    EXPECT_EQ(image.Row(0)[0], 0);
    image.UnlockRow(0);
    EXPECT_EQ(image.Row(0)[0], 200);
    EXPECT_EQ(CRowLock(image, 0, 1).Data(), row); // the buffer serves again
}

TEST(Views, HonourAPackedRowThatStartsInsideAByte) {
    CBandedImage image = ImageOfBytes(16, 1, Indexed1, {0b1010'0110, 0b0101'1111});
    image.SetViewType(Indexed8, AccessRead);
    {
        const CRowLock row(image, 0, 5, 5);
        EXPECT_EQ(Bytes(row.Data(), row.Data() + 5), (Bytes{1, 1, 0, 0, 1}));
    }
    image.SetViewType(Indexed8, AccessWrite);
    WriteRow(image, {0, 0, 1, 1, 0}, 5, 5);
    EXPECT_EQ(Bytes(image.Row(0), image.Row(0) + 2), (Bytes{0b1010'0001, 0b1001'1111}));
}
