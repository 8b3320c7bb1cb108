#include "core/ops/TiledSource.h"

#include <cstring>

#include "core/ops/BufferRects.h"

void VTiledSource::ReadPixel(int x, int y, void* pixel) {
    const CTileLock tile(*this, TileAt({x, y}));
    if (const uint8_t* stored = tile.PixelAt(x, y))
        std::memcpy(pixel, stored, PixelBytes(tile.Buffer()));
}

CTileLock::CTileLock(VTiledSource& source, POINT tile)
    : m_source(source), m_tile(tile), m_bounds(source.TileBounds(tile)), m_buffer(source.LockTile(tile)) {}

CTileLock::~CTileLock() {
    if (HasData())
        m_source.UnlockTile(m_tile);
}

const uint8_t* CTileLock::PixelAt(int x, int y) const {
    const int column = x - m_bounds.left;
    const int row = y - m_bounds.top;
    const bool held = HasData() && column >= 0 && column < m_buffer.width && row >= 0 && row < m_buffer.height;
    return held ? BufferPixel(m_buffer, column, row) : nullptr;
}
