// An image held in tiles, as FetchBlock and the resamplers read it. A tile's index is its column and row.
#pragma once

#include "core/image/BandedImage.h"

class VTiledSource {
public:
    virtual ~VTiledSource() = default;

    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual CPixelType PixelType() const = 0;

    // Locks may nest. A tile without data answers null pixels; it need not be unlocked, but may be.
    virtual ImageBufferDesc LockTile(POINT tile) = 0;
    virtual void UnlockTile(POINT tile) = 0;

    virtual POINT TileAt(POINT pixel) const = 0;
    // The indices of the tiles that meet a rectangle of pixels.
    virtual RECT TilesCovering(const RECT& rect) const = 0;
    // The pixels that a tile covers; its buffer starts at their top left.
    virtual RECT TileBounds(POINT tile) const = 0;

    // Copies nothing from a tile without data.
    void ReadPixel(int x, int y, void* pixel);
};

// Keeps a tile locked for the length of a scope.
class CTileLock {
public:
    CTileLock(VTiledSource& source, POINT tile);
    CTileLock(const CTileLock&) = delete;
    CTileLock& operator=(const CTileLock&) = delete;
    ~CTileLock();

    bool Is(POINT tile) const { return tile.x == m_tile.x && tile.y == m_tile.y; }
    bool HasData() const { return m_buffer.pixels != nullptr; }
    const ImageBufferDesc& Buffer() const { return m_buffer; }
    const RECT& Bounds() const { return m_bounds; }

    // By image coordinates; null where the tile holds no such pixel.
    const uint8_t* PixelAt(int x, int y) const;

private:
    VTiledSource& m_source;
    POINT m_tile;
    RECT m_bounds;
    ImageBufferDesc m_buffer;
};
