// The core's image: pixels in bands of 128 rows, which several images can share, each with its own
// visible rectangle and its own view of them as another pixel type or as one channel.
//
// A CBandedImage is a handle. Copying one shares the pixels (CopyFrom makes new ones), and const
// guards the handle, not the pixels. Handles to the same pixels may live on different threads;
// one handle belongs to one thread at a time, unless it has no view and is only read.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <memory>

#include "core/ErrorResult.h"
#include "core/color/Palette.h"
#include "core/image/PixelType.h"

class CBandedImage;
class CColorValue;
class CImageBand;
class CRowBufferTable;
struct IBinAccessor;

constexpr int kBandRows = 128;

template <class Element>
using CSharedArray = std::shared_ptr<Element[]>;

enum class EViewAccess : int32_t {
    AccessRead = 0,      // rows are converted when locked, and never written back
    AccessWrite = 1,     // rows are written back when unlocked, and not converted when locked
    AccessReadWrite = 2, // both
};

// Converts pixels between the stored type and the view type.
using RowViewConverter = void (*)(const CBandedImage& image, uint8_t* destination, const uint8_t* source, int count);

// Rows of pixels that somebody else owns.
struct ImageBufferDesc {
    CPixelType type;
    int width = 0;
    int height = 0;
    uint8_t* pixels = nullptr; // the top row
    int stride = 0;            // bytes to the next row down; negative when the rows run bottom-up
    Palette palette = {};

    uint8_t* Row(int row) const { return pixels + ptrdiff_t{row} * stride; }
};

// The visible part of a locked band, as stored.
using BandLockInfo = ImageBufferDesc;

// What the images and accessors of the same pixels have in common.
class CBandStorage {
public:
    bool IsValid() const { return m_bands != nullptr; }
    CPixelType Type() const { return m_type; }
    // Any index can be looked up behind it: entries past those in use are black.
    std::span<RGBQUAD> StoredPalette() const { return {m_palette.get(), static_cast<size_t>(m_paletteCount)}; }

protected:
    CErrorRef BandOfStoredPoint(POINT point, POINT& band) const;

    CPixelType m_type;
    RECT m_bandRange{}; // one column of bands
    CSharedArray<CImageBand> m_bands;
    CSharedArray<RGBQUAD> m_palette;
    int m_paletteCount = 0;
    int m_width = 0;
    int m_height = 0;
};

// Rows and columns count from the top-left corner of the visible rectangle.
class CBandedImage : public CBandStorage {
public:
    CBandedImage() noexcept;
    CBandedImage(const CBandedImage& other);
    CBandedImage(CBandedImage&& other) noexcept;
    CBandedImage& operator=(const CBandedImage& other);
    CBandedImage& operator=(CBandedImage&& other) noexcept;
    ~CBandedImage();

    int Width() const { return m_bounds.right - m_bounds.left; }
    int Height() const { return m_bounds.bottom - m_bounds.top; }
    // Left and top are the image's place in the image that it was cut from.
    const RECT& Bounds() const { return m_bounds; }
    void SetPosition(POINT corner) { m_bounds = {corner.x, corner.y, corner.x + Width(), corner.y + Height()}; }
    bool HasSameSize(const CBandedImage& other) const { return Width() == other.Width() && Height() == other.Height(); }
    bool SharesStorageWith(const CBandedImage& other) const { return IsValid() && m_bands == other.m_bands; }
    bool IsShared() const { return m_bands.use_count() > 1; }

    // The palette that the rows are seen with: the grey ramp for 8-bit grey views.
    Palette PaletteEntries() const;
    int PaletteSize() const { return static_cast<int>(PaletteEntries().size()); }

    // ---- Creating. Without a fill colour every byte is 0. A failure leaves the image empty.

    // An indexed image without a palette gets a built-in one; a negative count means all entries.
    CErrorRef Create(int width, int height, CPixelType type, const CColorValue* fill = nullptr, Palette palette = {},
                     int paletteCount = -1);
    // Takes the other's storage type, palette, view and place.
    CErrorRef CreateLike(int width, int height, const CBandedImage& other, EViewAccess access,
                         const CColorValue* fill = nullptr);
    CErrorRef CreateFromBuffer(const ImageBufferDesc& buffer);
    // The bytes hold a BITMAPINFOHEADER, the colour table and the rows.
    CErrorRef CreateFromDib(std::span<const uint8_t> dib, CPixelType type = {});
    // The same from a buffer, one reference to which is taken over.
    CErrorRef CreateFromBin(IBinAccessor* buffer, CPixelType type = {});

    // These fill the present storage, shared or not, when its view type and size already fit.
    CErrorRef MakeGrey8(int width, int height, const CColorValue* fill = nullptr);
    CErrorRef MakeGreyAlpha8(int width, int height, const CColorValue* fill = nullptr);
    CErrorRef MakeBgr8(int width, int height, const CColorValue* fill = nullptr);
    CErrorRef MakeBgra8(int width, int height, const CColorValue* fill = nullptr);

    // ---- Sharing

    // Shares the other's pixels and takes its view.
    void Assign(const CBandedImage& other);
    // Shares the other's pixels, without a view.
    CErrorRef ShareStorage(const CBandedImage& other);
    // Shares the part of the other's pixels inside a rectangle, given in the coordinates of its bounds.
    CErrorRef CropView(const CBandedImage& other, const RECT& rect);
    // Writes locked rows back, then empties the image.
    void Clear() noexcept;
    // Empties the image; rows still locked through a view are dropped.
    void ReleaseStorage() noexcept;

    // ---- Pixels

    void Fill(const CColorValue& color);
    // Becomes an independent copy of what the other shows, in new storage. A failure changes nothing.
    CErrorRef CopyFrom(const CBandedImage& other);
    // Copies stored pixels; each rectangle counts from its own image's top-left corner.
    CErrorRef CopyRectFrom(const CBandedImage& source, const RECT& sourceRect, const RECT& destinationRect);
    // Copy what the source shows into this image's view type; false as for ApplyRowOpToRect.
    bool ConvertRectFrom(const RECT& destinationRect, const CBandedImage& source, const RECT& sourceRect);
    bool ConvertFrom(const CBandedImage& source);
    // In place, for GreyAlpha8, Bgra8 and PremulBgra8 without a view; the type stays.
    bool Premultiply();
    bool Unpremultiply();

    // ---- Views. A type view and a channel view exclude each other.

    CErrorRef SetViewType(CPixelType viewType, EViewAccess access = EViewAccess::AccessReadWrite);
    CErrorRef SetChannelView(EChannel channel, EViewAccess access = EViewAccess::AccessReadWrite);
    CErrorRef SetAccessMode(EViewAccess access);
    CErrorRef InstallViewConverters(RowViewConverter read, RowViewConverter write, EViewAccess access);

    CPixelType ViewType() const { return m_viewType; }
    bool HasView() const { return m_viewType != m_type; }
    EChannel Channel() const { return m_channel; }
    int ChannelOffset() const { return m_channelOffset; }
    EViewAccess Access() const { return m_access; }

    // ---- Rows

    // A stored row, unchecked and whatever the view: the fast way for kernels. Not for packed types.
    uint8_t* Row(int row) const { return StoredByte(row, 0); }
    // The same, checked.
    CErrorRef RawRowPointer(uint8_t*& pixels, int row) const;

    // Pixels of a row in the view type, up to the right edge when count is -1. CRowLock pairs the calls.
    // A packed row that would start inside a byte is refused, unless a view unpacks it.
    CErrorRef LockRow(uint8_t*& pixels, int row, int first = 0, int count = -1) const;
    uint8_t* LockRowAddress(int row, int first = 0, int count = -1) const;
    void UnlockRow(int row) const {
        if (m_rowBuffers && row >= 0 && row < Height())
            UnlockBufferedRow(row);
    }
    // Writes back and frees every converted row, locked or not.
    void FlushRowBuffers() const noexcept;

    // ---- Bands

    CErrorRef BandOfPoint(POINT point, POINT& band) const;
    CErrorRef BandRect(POINT band, RECT& rect) const;
    CErrorRef BandRange(const RECT& rect, RECT& bands) const;
    CErrorRef LockBand(POINT band, BandLockInfo& info) const;
    CErrorRef UnlockBand(POINT band) const;

    // ---- Drawing, of the stored pixels

    CErrorRef Draw(HDC dc, const RECT& destination, const RECT& source, DWORD rasterOperation) const;
    // A width or height of 0 stands for the image's own.
    CErrorRef DrawAt(HDC dc, int x, int y, int width = 0, int height = 0, int sourceX = 0, int sourceY = 0,
                     int sourceWidth = 0, int sourceHeight = 0) const;

private:
    friend class CBandPixelAccessor;
    friend CErrorRef CopyImagePixels(CBandedImage& destination, const CBandedImage& source);

    int64_t BitOfColumn(int column) const { return (int64_t{m_origin.x} + column) * m_bitsPerPixel; }
    ptrdiff_t ByteOfColumn(int column) const { return static_cast<ptrdiff_t>(BitOfColumn(column) / 8); }
    int BitInByte(int column) const { return static_cast<int>(BitOfColumn(column) % 8); }
    bool StartsInsideByte(int column) const { return BitInByte(column) != 0; }
    uint8_t* StoredByte(int row, int column) const { return m_rowPointers[m_origin.y + row] + ByteOfColumn(column); }

    void Swap(CBandedImage& other) noexcept;
    void TakeViewOf(const CBandedImage& other, EViewAccess access);
    void RemoveView(EViewAccess access);
    CErrorRef LockBufferedRow(uint8_t*& pixels, int row, int first, int count) const;
    void UnlockBufferedRow(int row) const noexcept;
    void FillPacked(uint8_t index);
    void CreatePalette(Palette palette, int count);
    void CreateBands(int stride, bool zero);
    CErrorRef Make(int width, int height, CPixelType type, const CColorValue* fill);

    CSharedArray<uint8_t*> m_rowPointers; // one per stored row
    RECT m_bounds{};
    POINT m_origin{}; // of the visible rectangle, in the storage
    int m_bitsPerPixel = 0;

    CPixelType m_viewType;
    EChannel m_channel = EChannel::NoChannel;
    int m_channelOffset = 0; // of the viewed channel's byte, in a stored pixel
    EViewAccess m_access = EViewAccess::AccessReadWrite;
    RowViewConverter m_readConverter = nullptr;
    RowViewConverter m_writeConverter = nullptr;
    std::unique_ptr<CRowBufferTable> m_rowBuffers; // only while there is a converter
};

// Copies between images of the same size and view type.
CErrorRef CopyImagePixels(CBandedImage& destination, const CBandedImage& source);
