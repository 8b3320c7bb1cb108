#include "core/image/PixelType.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/image/SampleMath.h"

using enum EPixelType;

TEST(PixelType, AnswersItsLayoutAndRelatives) {
    // By id, with one unknown id at the end.
    constexpr int kBits[] = {0, 1, 4, 8, 16, 8, 16, 24, 32, 32, 16, 32, 48, 64, 64, 32, 64, 96, 128, 128, 0};
    constexpr int kChannels[] = {0, 3, 3, 3, 4, 1, 2, 3, 4, 4, 1, 2, 3, 4, 4, 1, 2, 3, 4, 4, 0};
    constexpr int kAlphaAt[] = {0, 0, 0, 0, 1, 0, 1, 0, 3, 3, 0, 1, 0, 3, 3, 0, 1, 0, 3, 3, 0};
    constexpr int kWithAlpha[] = {0, 4, 4, 4, 4, 6, 6, 8, 8, 9, 11, 11, 13, 13, 14, 16, 16, 18, 18, 19, 20};
    constexpr int kPremultiplied[] = {0, 1, 2, 3, 4, 5, 6, 7, 9, 9, 10, 11, 12, 14, 14, 15, 16, 17, 19, 19, 20};
    constexpr int kTwin[] = {0, 3, 3, 3, 4, 5, 6, 7, 8, 9, 5, 6, 7, 8, 9, 5, 6, 7, 8, 9, 0};
    for (int id = 0; id <= 20; ++id) {
        SCOPED_TRACE(id);
        const CPixelType type = EPixelType(id);
        EXPECT_EQ(type.BitsPerPixel(), kBits[id]);
        EXPECT_EQ(type.ChannelLayout().size(), size_t(kChannels[id]));
        EXPECT_EQ(type.SampleOfChannel(EChannel::Alpha), kAlphaAt[id]);
        EXPECT_EQ(type.HasAlpha(), kAlphaAt[id] != 0);
        EXPECT_EQ(type.WithAlpha(), EPixelType(kWithAlpha[id]));
        EXPECT_EQ(type.Premultiplied(), EPixelType(kPremultiplied[id]));
        EXPECT_EQ(type.EightBitTwin(), EPixelType(kTwin[id]));
    }
}

TEST(PixelType, StoresAColourWord) {
    const auto stored = []<class Sample>(CPixelType type, Sample untouched) {
        std::vector<Sample> pixel(4, untouched);
        type.StoreColor(pixel.data(), MakeColorWord(64, 128, 255, 128));
        return pixel;
    };
    using Bytes = std::vector<uint8_t>;
    EXPECT_EQ(stored(Indexed4, uint8_t{7}), (Bytes{7, 7, 7, 7}));
    EXPECT_EQ(stored(IndexedAlpha8, uint8_t{7}), (Bytes{64, 128, 7, 7}));
    EXPECT_EQ(stored(Grey8, uint8_t{7}), (Bytes{122, 7, 7, 7}));
    EXPECT_EQ(stored(PremulBgra8, uint8_t{7}), (Bytes{128, 64, 32, 128}));
    EXPECT_EQ(stored(Bgr16, uint16_t{7}), (std::vector<uint16_t>{65535, 128 * 257, 64 * 257, 7}));
    EXPECT_EQ(stored(GreyAlphaFloat, 7.f), (std::vector<float>{122 / 255.f, 128 / 255.f, 7, 7}));
}

TEST(SampleMath, PremultiplyingIsExactWhenOpaqueOrTransparent) {
    for (int sample = 0; sample < 256; ++sample) {
        EXPECT_EQ(PremultiplySample(sample, 255), sample);
        EXPECT_EQ(PremultiplySample(sample, 0), 0);
    }
}
