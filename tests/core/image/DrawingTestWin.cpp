#include <gtest/gtest.h>

#include "core/image/Dib.h"
#include "platform/Handles.h"
#include "support/TestImages.h"

using enum EPixelType;

namespace {

// A real device context, read back through CaptureDib.
class CCanvas {
public:
    CCanvas(int width, int height) {
        const BITMAPINFO info{{sizeof(BITMAPINFOHEADER), width, height, 1, 32, BI_RGB, 0, 0, 0, 0, 0}, {}};
        void* bits;
        m_bitmap.Reset(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
        SelectObject(Dc(), m_bitmap.Get());
        SetStretchBltMode(Dc(), COLORONCOLOR);
    }

    HDC Dc() const { return m_dc.Get(); }

    CBandedImage Capture() {
        m_dc.Reset();
        CBandedImage image;
        CaptureDib(m_bitmap.Get(), nullptr, image);
        return image;
    }

private:
    UniqueBitmap m_bitmap;
    UniqueMemoryDC m_dc{CreateCompatibleDC(nullptr)};
};

Bytes ColorsOf(CBandedImage image) {
    image.SetViewType(Bgr8, EViewAccess::AccessRead);
    return BytesOfImage(image);
}

} // namespace

// GDI takes the packed, indexed and 8-bit colour types; the others leave the device as it was.
TEST(Drawing, ACropOfEveryDrawableTypeReachesTheDevice) {
    for (int id = 1; id <= 14; ++id) {
        const CPixelType type = EPixelType(id);
        const bool drawable = type.IsIndexed() ? type != IndexedAlpha8 : type == Grey8 || type == Bgr8 || type == Bgra8;
        CBandedImage crop;
        crop.CropView(NoiseImage(128, 300, type), {101, 5, 128, 290});
        CCanvas canvas(crop.Width(), crop.Height());
        EXPECT_EQ(crop.DrawAt(canvas.Dc(), 0, 0).Code(), drawable ? ECoreError::None : ECoreError::NoData);
        const Bytes untouched(size_t{3} * crop.Width() * crop.Height(), 0);
        EXPECT_EQ(BytesOfImage(canvas.Capture()), drawable ? ColorsOf(crop) : untouched) << type.Name();
    }
}

TEST(Drawing, ScaledBandsMeetWithoutGaps) {
    const CBandedImage image = NoiseImage(4, 300, Grey8);
    CCanvas canvas(1, 580);
    image.Draw(canvas.Dc(), {0, 0, 1, 580}, {2, 10, 3, 300}, SRCCOPY);
    const CBandedImage drawn = canvas.Capture();
    for (int y = 0; y < drawn.Height(); ++y)
        ASSERT_EQ(drawn.Row(y)[0], image.Row(10 + y / 2)[2]) << y;
}

TEST(Drawing, UsesTheStoredPaletteUnderAView) {
    CBandedImage image = NoiseImage(8, 2, Indexed4);
    image.SetViewType(Bgr8, EViewAccess::AccessRead);
    CCanvas canvas(8, 2);
    image.DrawAt(canvas.Dc(), 0, 0);
    EXPECT_EQ(BytesOfImage(canvas.Capture()), BytesOfImage(image));
}

TEST(Drawing, RefusesWhatGdiCannotTake) {
    const CCanvas canvas(4, 4);
    EXPECT_EQ(NoiseImage(4, 4, Bgra16).DrawAt(canvas.Dc(), 0, 0).Code(), ECoreError::NoData);
    EXPECT_EQ(NoiseImage(4, 4, Bgr8).DrawAt(canvas.Dc(), 0, 0, 0, 0, 1, 0).Code(), ECoreError::BadArgument);
    CBandedImage image;
    EXPECT_EQ(CaptureDib(nullptr, nullptr, image).Code(), ECoreError::BadArgument);
}

TEST(Drawing, CapturesAMonochromeBitmapWithItsColours) {
    const uint8_t bits[] = {0x80, 0x00};
    CBandedImage image;
    CaptureDib(UniqueBitmap(CreateBitmap(2, 1, 1, 1, bits)).Get(), nullptr, image);
    EXPECT_EQ(image.Type(), Indexed1);
    EXPECT_EQ(ColorsOf(image), (Bytes{255, 255, 255, 0, 0, 0}));
}
