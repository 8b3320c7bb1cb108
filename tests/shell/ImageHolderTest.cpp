#include "shell/ImageHolder.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <utility>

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

// Address space for rows that lie `stride` bytes apart; only the first page of each row has memory.
class CFarRows {
public:
    CFarRows(int rows, int32_t stride) : m_stride(stride) {
        m_base = static_cast<uint8_t*>(VirtualAlloc(nullptr, size_t(rows) * stride, MEM_RESERVE, PAGE_NOACCESS));
        for (int y = 0; m_base && y < rows; ++y) {
            if (!VirtualAlloc(Row(y), 4096, MEM_COMMIT, PAGE_READWRITE))
                Free();
        }
    }
    CFarRows(const CFarRows&) = delete;
    CFarRows& operator=(const CFarRows&) = delete;
    ~CFarRows() { Free(); }

    uint8_t* Base() const { return m_base; }
    uint8_t* Row(int y) const { return m_base + ptrdiff_t{y} * m_stride; }

private:
    void Free() {
        if (m_base)
            VirtualFree(std::exchange(m_base, nullptr), 0, MEM_RELEASE);
    }

    int32_t m_stride;
    uint8_t* m_base = nullptr;
};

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

// Rows further apart than 2 GiB in all, as in a host that pads its rows generously.
TEST(ImageHolder, ReachesRowsThatLieGigabytesApart) {
    if (sizeof(void*) < 8)
        GTEST_SKIP() << "a 32-bit process has no room for such buffers";
    constexpr int kRows = 3;
    constexpr int32_t kStride = 0x7FFF0000;
    const CFarRows input(kRows, kStride);
    const CFarRows output(kRows, kStride);
    const CFarRows mask(kRows, kStride);
    ASSERT_TRUE(input.Base() && output.Base() && mask.Base());

    struct {
        FilterRecord fields;
        uint8_t rest[512];
    } storage{};
    FilterRecord& record = storage.fields;
    record.imageMode = plugInModeRGBColor;
    record.planes = 4;
    record.inLayerPlanes = 3;
    record.inTransparencyMask = 1;
    record.inRect = record.outRect = record.maskRect = {0, 0, kRows, 2};
    record.inData = input.Base();
    record.outData = output.Base();
    record.maskData = mask.Base();
    record.inRowBytes = record.outRowBytes = record.maskRowBytes = kStride;
    record.haveMask = true;
    for (int y = 0; y < kRows; ++y) {
        for (int i = 0; i < 8; ++i)
            input.Row(y)[i] = static_cast<uint8_t>(16 * y + i);
        mask.Row(y)[0] = mask.Row(y)[1] = y == 0 ? 0 : 255; // the work begins at row 1
    }

    CImageHolder holder;
    holder.SetFilterRecord(&record);
    ASSERT_TRUE(holder.ReadFromHost());
    const CBandedImage& image = *holder.GetResultImage();
    ASSERT_EQ(image.Height(), 2);
    EXPECT_EQ(BytesOfImage(image), (Bytes{18, 17, 16, 19, 22, 21, 20, 23, 34, 33, 32, 35, 38, 37, 36, 39}));

    holder.GetResultImage()->Row(1)[3] = 99;
    ASSERT_TRUE(holder.WriteToHost());
    for (int y = 0; y < kRows; ++y) {
        SCOPED_TRACE(y);
        EXPECT_EQ(output.Row(y)[0], 16 * y);
        EXPECT_EQ(output.Row(y)[3], y == 2 ? 99 : 16 * y + 3);
        EXPECT_EQ(output.Row(y)[7], 16 * y + 7);
    }
}
