// Drawing images with GDI, and capturing its bitmaps.
#include "core/image/Dib.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "core/GeometryTransform.h"
#include "core/image/ImageBand.h"
#include "platform/Handles.h"

namespace {

constexpr int kMostColors = 256;
constexpr LONG kDrawnPixelsPerMeter = 3600; // about 91 dpi

struct BitmapInfo {
    BITMAPINFOHEADER header;
    std::array<RGBQUAD, kMostColors> colors;
};

BITMAPINFOHEADER MakeHeader(int width, int height, int bitCount, size_t colorCount) {
    BITMAPINFOHEADER header{};
    header.biSize = sizeof header;
    header.biWidth = width;
    header.biHeight = height;
    header.biPlanes = 1;
    header.biBitCount = static_cast<WORD>(bitCount);
    header.biCompression = BI_RGB;
    header.biClrUsed = header.biClrImportant = static_cast<DWORD>(colorCount);
    return header;
}

// The screen's device context, with a palette selected and realised.
class CScreenWithPalette {
public:
    explicit CScreenWithPalette(HPALETTE palette) : m_dc(GetDC(nullptr)) {
        if (!palette) {
            m_systemPalette = CopySystemPalette();
            palette = m_systemPalette ? m_systemPalette.Get() : static_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE));
        }
        m_previous = SelectPalette(m_dc, palette, FALSE);
        RealizePalette(m_dc);
    }
    CScreenWithPalette(const CScreenWithPalette&) = delete;
    CScreenWithPalette& operator=(const CScreenWithPalette&) = delete;
    ~CScreenWithPalette() {
        SelectPalette(m_dc, m_previous, FALSE);
        ReleaseDC(nullptr, m_dc);
    }

    HDC Get() const { return m_dc; }

private:
    UniquePalette CopySystemPalette() const {
        if (GetDeviceCaps(m_dc, SIZEPALETTE) != kMostColors)
            return {};
        struct {
            WORD version = 0x300;
            WORD count = kMostColors;
            std::array<PALETTEENTRY, kMostColors> entries{};
        } logical;
        GetSystemPaletteEntries(m_dc, 0, kMostColors, logical.entries.data());
        return UniquePalette(CreatePalette(reinterpret_cast<LOGPALETTE*>(&logical)));
    }

    HDC m_dc;
    UniquePalette m_systemPalette;
    HPALETTE m_previous;
};

int CaptureBitCount(const BITMAP& bitmap) {
    const int bits = bitmap.bmPlanes * bitmap.bmBitsPixel;
    return bits <= 1 ? 1 : bits <= 4 ? 4 : bits <= 8 ? 8 : 24;
}

bool CanDraw(CPixelType type) {
    using enum EPixelType;
    return type == Indexed1 || type == Indexed4 || type == Indexed8 || type == Grey8 || type == Bgr8 || type == Bgra8;
}

CachedTransform MapRectOnto(const RECT& source, const RECT& destination) {
    CachedTransform transform;
    transform.Translate(destination.left, destination.top);
    transform.Scale(static_cast<double>(destination.right - destination.left) / (source.right - source.left),
                    static_cast<double>(destination.bottom - destination.top) / (source.bottom - source.top));
    transform.Translate(-source.left, -source.top);
    return transform;
}

} // namespace

CErrorRef CaptureDib(HBITMAP bitmap, HPALETTE palette, CBandedImage& image) {
    BITMAP about;
    if (!bitmap || GetObjectW(bitmap, sizeof about, &about) == 0)
        return ECoreError::BadArgument;
    const int bitCount = CaptureBitCount(about);
    const size_t colorCount = bitCount <= 8 ? size_t{1} << bitCount : 0;
    const BITMAPINFOHEADER header = MakeHeader(about.bmWidth, about.bmHeight, bitCount, colorCount);
    const size_t pixelsAt = sizeof header + colorCount * sizeof(RGBQUAD);

    BinHandle bin = BinAlloc(GHND, pixelsAt + DibRowBytes(about.bmWidth, bitCount) * about.bmHeight);
    uint8_t* dib = LockBin(bin);
    if (!dib)
        return ECoreError::OutOfMemory;
    std::memcpy(dib, &header, sizeof header);
    const int rowsRead = GetDIBits(CScreenWithPalette(palette).Get(), bitmap, 0, about.bmHeight, dib + pixelsAt,
                                   reinterpret_cast<BITMAPINFO*>(dib), DIB_RGB_COLORS);
    std::memcpy(dib, &header, sizeof header); // GetDIBits rewrites some of it
    UnlockBin(bin);
    if (rowsRead == 0)
        return kDibBitsUnreadable;

    CBandedImage captured;
    captured.CreateFromBin(bin.Detach());
    image = std::move(captured);
    return {};
}

// Each band goes to GDI in place, as a bottom-up bitmap of whole stored rows.
CErrorRef CBandedImage::Draw(HDC dc, const RECT& destination, const RECT& source, DWORD rasterOperation) const {
    if (!CanDraw(m_type))
        return ECoreError::NoData;
    RECT bands;
    if (IsRectEmpty(&destination) || IsRectEmpty(&source) || BandRange(source, bands).Failed())
        return ECoreError::BadArgument;

    const Palette palette = m_type.IsGrey() ? GreyRampPalette() : Palette(StoredPalette());
    BitmapInfo info{};
    std::ranges::copy(palette, info.colors.begin());
    const CachedTransform toDevice = MapRectOnto(source, destination);

    for (LONG band = bands.top; band < bands.bottom; ++band) {
        RECT piece;
        BandRect({0, band}, piece);
        IntersectRect(&piece, &piece, &source);
        RectD mapped = RectD::From(piece);
        toDevice.TransformRect(mapped);
        const RECT to = mapped.ToRect();

        const int rows = piece.bottom - piece.top;
        info.header = MakeHeader(-m_bands[band].Stride() * 8 / m_bitsPerPixel, rows, m_bitsPerPixel, palette.size());
        info.header.biXPelsPerMeter = info.header.biYPelsPerMeter = kDrawnPixelsPerMeter;
        StretchDIBits(dc, to.left, to.top, to.right - to.left, to.bottom - to.top, m_origin.x + piece.left, 0,
                      piece.right - piece.left, rows, m_rowPointers[m_origin.y + piece.bottom - 1],
                      reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS, rasterOperation);
    }
    return {};
}

CErrorRef CBandedImage::DrawAt(HDC dc, int x, int y, int width, int height, int sourceX, int sourceY, int sourceWidth,
                               int sourceHeight) const {
    const auto rect = [this](int left, int top, int cx, int cy) {
        return RECT{left, top, left + (cx != 0 ? cx : Width()), top + (cy != 0 ? cy : Height())};
    };
    return Draw(dc, rect(x, y, width, height), rect(sourceX, sourceY, sourceWidth, sourceHeight), SRCCOPY);
}
