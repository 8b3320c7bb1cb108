#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "core/Clock.h"
#include "core/ProgressRange.h"
#include "core/ops/InvertImage.h"
#include "core/ops/IoTransform90.h"
#include "support/TestImages.h"

namespace {

using enum EPixelType;

// Asks to stop at the first report.
class CCancelledProgress : public CProgressRange {
public:
    CCancelledProgress() {
        SetClockSource([] { return 1.0; });
        SetAbortCallback([](CProgressRange&, double) { return true; });
    }
    ~CCancelledProgress() { SetClockSource(nullptr); }
};

CBandedImage Rotated(const CBandedImage& source, int degrees) {
    CIoTransform90 transform;
    transform.SetRotation(degrees);
    CBandedImage result;
    transform.Apply(&result, &source);
    return result;
}

// Notes what it is handed.
class CProbeOp : public CImageOp {
public:
    CProbeOp() : CImageOp(EImageOpId::Transform90) {}
    bool IsSupported() const override { return true; }
    ECoreError Run(const ImageOpParams& params) override {
        m_params = params;
        return ECoreError::NoData;
    }

    ImageOpParams m_params;
};

TEST(ImageOp, AppliesAtTheDestinationsSizeAndEstimatesItsTime) {
    CBandedImage destination = NoiseImage(5, 3, Grey8);
    const CBandedImage source = NoiseImage(2, 2, Grey8);
    CProbeOp op;
    EXPECT_TRUE(op.Apply(&destination, &source).Is(ECoreError::NoData));
    const ImageOpParams& params = op.m_params;
    EXPECT_EQ(std::tuple(params.destination, params.source, params.mask), std::tuple(&destination, &source, nullptr));
    for (const RECT& rect : params.rects)
        EXPECT_EQ(std::tuple(rect.left, rect.top, rect.right, rect.bottom), std::tuple(0, 0, 5, 3));
    EXPECT_TRUE(IsRectEmpty(&params.maskRect));
    EXPECT_EQ(std::tuple(params.keepAlpha, params.scale), std::tuple(false, 1.0));

    EXPECT_DOUBLE_EQ(op.EstimateTime(1000, 1000) * GetSpeedFactor(), 60.0);
    const RectD region = op.GetRegion();
    EXPECT_EQ(std::tuple(region.left, region.top, region.right, region.bottom), std::tuple(0.0, 0.0, 1.0, 1.0));
}

TEST(IoTransform90, EveryOrientationOfEveryPixelSizeFollowsTheMatrix) {
    constexpr int kWidth = 131; // more than a tile
    constexpr int kHeight = 134;
    const int matrices[][4] = {{1, 0, 0, 1}, {-1, 0, 0, 1}, {1, 0, 0, -1}, {-1, 0, 0, -1},
                               {0, 1, 1, 0}, {0, -1, 1, 0}, {0, 1, -1, 0}, {0, -1, -1, 0}};
    for (const CPixelType type : {Grey8, Grey16, Bgr8, Bgra8, Bgr16, Bgra16}) {
        const CBandedImage source = NoiseImage(kWidth, kHeight, type);
        for (const auto& [m00, m01, m10, m11] : matrices) {
            const bool offsetX = m00 + m10 < 0;
            const bool offsetY = m01 + m11 < 0;
            CBandedImage result;
            CIoTransform90(offsetX, offsetY, m00, m01, m10, m11).Apply(&result, &source);
            ASSERT_EQ(result.Width(), m00 ? kWidth : kHeight);
            ASSERT_EQ(result.Height(), m00 ? kHeight : kWidth);

            const int bytes = type.BitsPerPixel() / 8;
            for (int i = 0; i < kWidth * kHeight; ++i) {
                const int x = i % result.Width();
                const int y = i / result.Width();
                const uint8_t* expected = source.Row(offsetY * (kHeight - 1) + m01 * x + m11 * y) +
                                          (offsetX * (kWidth - 1) + m00 * x + m10 * y) * bytes;
                ASSERT_TRUE(std::equal(expected, expected + bytes, result.Row(y) + x * bytes))
                    << type.Name() << " at " << x << ", " << y << " with " << m00 << m01 << m10 << m11;
            }
        }
    }
}

TEST(IoTransform90, RotatesAViewAnticlockwise) {
    CBandedImage source = ImageOfBytes(3, 2, GreyAlpha8, {0, 1, 0, 2, 0, 3, 0, 4, 0, 5, 0, 6});
    source.SetChannelView(EChannel::Alpha);
    const std::pair<int, Bytes> cases[] = {
        {450, {3, 6, 2, 5, 1, 4}}, {180, {6, 5, 4, 3, 2, 1}}, {-90, {4, 1, 5, 2, 6, 3}}, {135, {1, 2, 3, 4, 5, 6}}};
    for (const auto& [degrees, expected] : cases)
        EXPECT_EQ(BytesOfImage(Rotated(source, degrees)), expected) << degrees;

    const RGBQUAD entries[] = {{1, 2, 3, 0}, {4, 5, 6, 0}, {7, 8, 9, 0}};
    Bytes indices{2, 1};
    CBandedImage indexed;
    ASSERT_FALSE(indexed.CreateFromBuffer({Indexed8, 2, 1, indices.data(), 2, entries}).Failed());
    const CBandedImage indexedTurned = Rotated(indexed, 270);
    EXPECT_EQ(indexedTurned.Type(), Indexed8);
    EXPECT_EQ(BytesOfImage(indexedTurned), (Bytes{2, 1}));
    const Palette palette = indexed.PaletteEntries();
    const Palette turnedPalette = indexedTurned.PaletteEntries();
    EXPECT_TRUE(std::ranges::equal(
        palette, turnedPalette, [](const RGBQUAD& a, const RGBQUAD& b) { return std::memcmp(&a, &b, sizeof a) == 0; }));

    const CBandedImage turned = Rotated(source, 90);
    CIoTransform90 back;
    back.SetInverseRotation(90);
    CBandedImage restored = NoiseImage(3, 2, Grey8);
    back.Apply(&restored, &turned);
    EXPECT_EQ(BytesOfImage(restored), BytesOfImage(source));
}

TEST(IoTransform90, RefusesWhatDoesNotFit) {
    const CBandedImage source = NoiseImage(3, 3, Grey8);
    for (CBandedImage destination : {source, NoiseImage(3, 4, Grey8), NoiseImage(3, 3, Indexed8)})
        EXPECT_TRUE(CIoTransform90().Apply(&destination, &source).Is(ECoreError::BadArgument));

    CBandedImage empty;
    const CBandedImage packed = NoiseImage(3, 3, Indexed4);
    EXPECT_TRUE(CIoTransform90().Apply(&empty, nullptr).Is(ECoreError::BadArgument));
    EXPECT_TRUE(CIoTransform90(false, false, -1, 0, 0, 1).Apply(&empty, &source).Is(ECoreError::BadArgument));
    EXPECT_TRUE(CIoTransform90(false, false, 2, 0, -1, 1).Apply(&empty, &source).Is(ECoreError::BadArgument));
    EXPECT_TRUE(CIoTransform90().Apply(&empty, &packed).Is(ECoreError::UnsupportedType));
    EXPECT_FALSE(empty.IsValid());
}

TEST(IoTransform90, StopsAfterOneRowWhenCancelled) {
    const CBandedImage source = ImageOfBytes(2, 2, Grey8, {1, 2, 3, 4});
    for (const auto& [degrees, expected] : {std::pair{90, Bytes{2, 4, 0, 0}}, {180, Bytes{4, 3, 0, 0}}}) {
        CCancelledProgress progress;
        CIoTransform90 transform;
        transform.SetRotation(degrees);
        transform.SetProgress(&progress);
        CBandedImage result;
        EXPECT_TRUE(transform.Apply(&result, &source).Is(ECoreError::Cancelled));
        EXPECT_EQ(BytesOfImage(result), expected);
    }
}

TEST(InvertImage, InvertsColorAndKeepsAlpha) {
    const struct {
        EPixelType type;
        int width;
        Bytes before;
        Bytes after;
    } cases[] = {
        {Indexed1, 13, {0x0F, 0x50}, {0xF0, 0xA8}},
        {Grey8, 2, {0, 200}, {255, 55}},
        {GreyAlpha8, 2, {1, 2, 3, 4}, {254, 2, 252, 4}},
        {Bgr8, 1, {1, 2, 3}, {254, 253, 252}},
        {Bgra8, 1, {1, 2, 3, 4}, {254, 253, 252, 4}},
        {GreyAlpha16, 1, {1, 2, 3, 4}, {254, 253, 3, 4}},
        {Bgra16, 1, {1, 2, 3, 4, 5, 6, 7, 8}, {254, 253, 252, 251, 250, 249, 7, 8}},
        {PremulBgra8, 1, {1, 2, 3, 4}, {1, 2, 3, 4}},
    };
    for (const auto& [type, width, before, after] : cases) {
        SCOPED_TRACE(CPixelType(type).Name());
        CBandedImage source = ImageOfBytes(width, 1, type, before);
        CBandedImage copy;
        InvertImage(nullptr, &source, &copy);
        EXPECT_EQ(BytesOfImage(copy), after);
        InvertImage(nullptr, &source, &source);
        EXPECT_EQ(BytesOfImage(source), after);
    }
}

TEST(InvertImage, InvertsTheDestinationsPaletteInPlaceOfItsIndices) {
    const CBandedImage source = ImageOfBytes(1, 1, Indexed8, {9});
    CBandedImage destination = ImageOfBytes(1, 1, Indexed8, {1});
    InvertImage(nullptr, &source, &destination);
    EXPECT_EQ(BytesOfImage(destination), Bytes{1});
    const RGBQUAD entry = destination.PaletteEntries()[1];
    EXPECT_EQ((Bytes{entry.rgbBlue, entry.rgbGreen, entry.rgbRed, entry.rgbReserved}), (Bytes{204, 255, 255, 0}));
    EXPECT_EQ(source.PaletteEntries()[1].rgbBlue, 51);
}

TEST(InvertImage, ReportsBadArgumentsAndCancellation) {
    const CBandedImage source = NoiseImage(3, 3, Grey8);
    for (CBandedImage destination : {NoiseImage(2, 3, Grey8), NoiseImage(3, 2, Grey8), NoiseImage(3, 3, Bgr8)}) {
        const Bytes before = BytesOfImage(destination);
        EXPECT_TRUE(InvertImage(nullptr, &source, &destination).Is(ECoreError::BadArgument));
        EXPECT_EQ(BytesOfImage(destination), before);
    }

    CBandedImage larger = NoiseImage(4, 4, Grey8);
    CCancelledProgress progress;
    EXPECT_TRUE(InvertImage(nullptr, nullptr, &larger).Is(ECoreError::BadArgument));
    EXPECT_TRUE(InvertImage(nullptr, &source, nullptr).Is(ECoreError::OutOfMemory));
    EXPECT_TRUE(InvertImage(&progress, &source, &larger).Is(ECoreError::Cancelled));
    EXPECT_FALSE(larger.IsValid());
}

} // namespace
