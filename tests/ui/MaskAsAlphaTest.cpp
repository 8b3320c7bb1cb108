#include "ui/views/MaskAsAlpha.h"

#include <gtest/gtest.h>

#include "support/CommandRun.h"
#include "support/TestImages.h"

namespace {

using enum EPixelType;

TEST(MaskAsAlpha, TakesColorAndMaskWhereTheyOverlap) {
    const CBandedImage mask = ImageOfBytes(2, 1, Grey8, {255, 128});
    const CBandedImage bgra = ImageOfBytes(2, 1, Bgra8, {1, 2, 3, 100, 4, 5, 6, 200});
    const CBandedImage greyAlpha16 = ImageOfBytes(2, 1, GreyAlpha16, {1, 2, 0xFF, 0xFF, 3, 4, 0x00, 0x80});
    const struct {
        const char* name;
        CBandedImage source;
        EPixelType type;
        bool multiply;
        POINT offset;
        Bytes expected;
    } cases[] = {
        {"replace", bgra, Bgra8, false, {}, {1, 2, 3, 255, 4, 5, 6, 128}},
        {"multiply", bgra, Bgra8, true, {}, {1, 2, 3, 100, 4, 5, 6, 100}},
        {"left half", bgra, Bgra8, false, {-1, 0}, {1, 2, 3, 128, 0, 0, 0, 0}},
        {"right half", bgra, Bgra8, false, {1, 0}, {0, 0, 0, 0, 4, 5, 6, 255}},
        {"outside", bgra, Bgra8, false, {0, 1}, {1, 2, 3, 0, 4, 5, 6, 0}},
        {"no alpha to multiply", ImageOfBytes(2, 1, Grey8, {7, 9}), GreyAlpha8, true, {}, {7, 255, 9, 128}},
        {"16 bits", greyAlpha16, GreyAlpha16, false, {}, {1, 2, 255, 255, 3, 4, 128, 128}},
        {"16 bits multiplied", greyAlpha16, GreyAlpha16, true, {}, {1, 2, 0xFE, 0xFF, 3, 4, 0x40, 0x40}},
    };
    for (const auto& test : cases) {
        CBandedImage result;
        ApplyMaskAsAlpha(nullptr, test.source, result, test.type, &mask, &GetDiv255Table(), test.multiply, test.offset);
        EXPECT_EQ(BytesOfImage(result), test.expected) << test.name;
    }
}

TEST(MaskAsAlpha, KeepsThePlaceOfACroppedSourceAndMayReplaceIt) {
    CBandedImage image;
    image.CropView(ImageOfBytes(3, 2, Grey8, {1, 2, 3, 4, 5, 6}), {1, 1, 3, 2});
    const CBandedImage mask = ImageOfBytes(3, 2, Grey8, {10, 20, 30, 40, 50, 60});
    ApplyMaskAsAlpha(nullptr, image, image, IndexedAlpha8, &mask, nullptr, false);
    EXPECT_EQ(BytesOfImage(image), (Bytes{5, 50, 6, 60}));
    EXPECT_EQ(std::pair(image.Bounds().left, image.Bounds().top), std::pair(1L, 1L));
    EXPECT_EQ(image.PaletteEntries()[5].rgbGreen, 5);
}

TEST(MaskAsAlpha, RefusesLayoutsThatWouldOverrunARow) {
    const struct {
        EPixelType source, destination, mask;
    } cases[] = {
        {Grey8, Bgra8, Grey8},    {GreyAlpha16, Bgra16, Grey8},
        {Bgra8, Bgra16, Grey8},   {Indexed4, IndexedAlpha8, Grey8},
        {Bgra8, Bgra8, Indexed1}, {Bgra16, Bgra16, Grey16},
        {Bgra8, Bgr8, Grey8},     {Bgra8, PremulBgra8, Grey8},
    };
    for (const auto& test : cases) {
        const CBandedImage mask = NoiseImage(8, 2, test.mask);
        CBandedImage result = ImageOfBytes(1, 1, Grey8, {9});
        EXPECT_EQ(
            ApplyMaskAsAlpha(nullptr, NoiseImage(8, 2, test.source), result, test.destination, &mask, nullptr, false)
                .Code(),
            ECoreError::BadArgument)
            << &test - cases;
        EXPECT_EQ(BytesOfImage(result), Bytes{9});
    }
}

TEST(MaskAsAlpha, ACancelEmptiesTheDestination) {
    CCancellingProgress progress;
    CBandedImage result = NoiseImage(1, 1, Grey8);
    EXPECT_EQ(ApplyMaskAsAlpha(&progress, NoiseImage(4, 4, Bgr8), result, Bgra8, nullptr, nullptr, false).Code(),
              ECoreError::Cancelled);
    EXPECT_FALSE(result.IsValid());
}

} // namespace
