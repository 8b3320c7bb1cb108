#include "shell/ImageHolder.h"

#include <gtest/gtest.h>

#include <cstring>

#include "Layers.h"
#include "support/TestImages.h"

using enum EImageMode;
using enum EPixelType;

namespace {

// A holder with the whole of a layer at hand.
struct Exchange : CHostExchange {
    explicit Exchange(const HostLayer& layer) : CHostExchange(layer) {
        Record().inRect = Record().outRect = Record().maskRect = Record().filterRect;
        Record().inHiPlane = Record().outHiPlane = int16_t(layer.planes - 1);
        Deliver();
        holder.SetFilterRecord(&Record());
    }

    CBandedImage& Image() { return *holder.GetResultImage(); }

    CImageHolder holder;
};

Bytes BytesOfWords(std::vector<uint16_t> words) {
    Bytes bytes(2 * words.size());
    std::memcpy(bytes.data(), words.data(), bytes.size());
    return bytes;
}

// Selects (3, 2) fully and (5, 4) faintly.
void SelectTwoPixels(HostLayer& layer) {
    layer.selection.assign(layer.width * layer.height, 0);
    layer.selection[2 * layer.width + 3] = 255;
    layer.selection[4 * layer.width + 5] = 1;
}

} // namespace

TEST(ImageHolder, AnUntouchedLayerGoesBackBitForBit) {
    const struct {
        EImageMode mode;
        int planes;
        EPixelType type;
    } cases[] = {
        {plugInModeGrayScale, 1, Grey8},   {plugInModeGrayScale, 3, GreyAlpha8}, {plugInModeGray16, 1, Grey8},
        {plugInModeGray16, 2, GreyAlpha8}, {plugInModeRGBColor, 3, Bgr8},        {plugInModeRGBColor, 4, Bgra8},
        {plugInModeRGBColor, 5, Bgra8},    {plugInModeRGB48, 3, Bgr8},           {plugInModeRGB48, 4, Bgra8},
        {plugInModeRGB48, 5, Bgra8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << int(c.mode) << ", planes " << c.planes);
        const HostLayer layer = NoisyLayer(c.mode, c.planes);
        Exchange exchange(layer);
        ASSERT_TRUE(exchange.holder.ReadFromHost());
        EXPECT_EQ(exchange.Image().Type(), c.type);
        EXPECT_TRUE(exchange.holder.WriteToHost());
        EXPECT_EQ(exchange.Output(), layer.pixels);
    }
}

TEST(ImageHolder, OnlyChangedSamplesLoseTheirSixteenBits) {
    const HostLayer layer{.width = 2,
                          .height = 1,
                          .mode = plugInModeRGB48,
                          .planes = 5,
                          .pixels = BytesOfWords({0, 127, 128, 32767, 11, 32768, 65535, 1000, 2000, 22})};
    Exchange exchange(layer);
    exchange.holder.ReadFromHost();
    EXPECT_EQ(BytesOfImage(exchange.Image()), (Bytes{1, 0, 0, 255, 7, 255, 255, 15}));

    exchange.Image() = ImageOfBytes(2, 1, Bgra8, {1, 1, 128, 0, 255, 255, 255, 15});
    exchange.holder.WriteToHost();
    EXPECT_EQ(exchange.Output(), BytesOfWords({16448, 129, 128, 0, 11, 32768, 65535, 32768, 2000, 22}));
}

TEST(ImageHolder, WorksInsideTheSelectionsBoxAndWritesALayerMaskBack) {
    HostLayer layer = NoisyLayer(plugInModeRGBColor, 4);
    layer.transparencyMasks = 0;
    layer.layerMasks = 1;
    SelectTwoPixels(layer);
    Exchange exchange(layer);
    exchange.holder.ReadFromHost();
    EXPECT_EQ(BytesOfImage(*exchange.holder.GetSelectionMask()), (Bytes{255, 0, 0, 0, 0, 0, 0, 0, 1}));
    const size_t corner = 4 * (2 * layer.width + 3);
    EXPECT_EQ(exchange.holder.GetOriginalImage()->Row(0)[2], layer.pixels[corner]);

    Bytes expected = layer.pixels;
    exchange.Image().Row(0)[3] = ++expected[corner + 3];
    exchange.holder.WriteToHost();
    EXPECT_EQ(exchange.Output(), expected);
}

TEST(ImageHolder, AFloatingSelectionIsTheWholeLayerAndAnEmptyOneIsNothing) {
    HostLayer floating = NoisyLayer(plugInModeRGBColor, 4);
    HostLayer empty = floating;
    SelectTwoPixels(floating);
    floating.isFloating = true;
    Exchange whole(floating);
    whole.holder.ReadFromHost();
    EXPECT_EQ(whole.Image().Width(), floating.width);
    EXPECT_FALSE(whole.holder.GetSelectionMask()->IsValid());

    empty.selection.assign(empty.width * empty.height, 0);
    Exchange nothing(empty);
    EXPECT_TRUE(nothing.holder.ReadFromHost());
    EXPECT_FALSE(nothing.holder.HasImage());
}

TEST(ImageHolder, WritesNothingOfAnImageThatNoLongerFits) {
    const HostLayer layer = NoisyLayer(plugInModeRGBColor, 4);
    Exchange exchange(layer);
    exchange.holder.ReadFromHost();
    for (const CBandedImage& misfit : {NoiseImage(13, 7, Bgr8), NoiseImage(14, 7, Bgra8), CBandedImage()}) {
        exchange.Image() = misfit;
        EXPECT_FALSE(exchange.holder.WriteToHost());
    }
    EXPECT_EQ(exchange.Output(), Bytes(layer.pixels.size(), CHostExchange::kUnwritten));
}
