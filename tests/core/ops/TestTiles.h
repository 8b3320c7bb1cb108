// A tiled image for tests. It fails the test when a tile is left locked.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/ops/TiledSource.h"

class CTestTiles final : public VTiledSource {
public:
    static constexpr int kSide = 6;

    template <class Sample>
    CTestTiles(CPixelType type, int width, int height, const std::vector<Sample>& samples)
        : m_type(type),
          m_width(width),
          m_height(height),
          m_bytes(reinterpret_cast<const uint8_t*>(samples.data()),
                  reinterpret_cast<const uint8_t*>(samples.data() + samples.size())) {}
    ~CTestTiles() override { EXPECT_EQ(m_locks, 0); }

    void DropFirstTile() { m_firstTileHasData = false; }

    int Width() const override { return m_width; }
    int Height() const override { return m_height; }
    CPixelType PixelType() const override { return m_type; }

    ImageBufferDesc LockTile(POINT tile) override {
        if (tile.x == 0 && tile.y == 0 && !m_firstTileHasData)
            return {};
        ++m_locks;
        const RECT bounds = TileBounds(tile);
        uint8_t* pixels = &m_bytes.at(size_t(m_type.BytesFor(bounds.top * m_width + bounds.left)));
        return {m_type, bounds.right - bounds.left, bounds.bottom - bounds.top, pixels, int(m_type.BytesFor(m_width))};
    }
    void UnlockTile(POINT /*tile*/) override { --m_locks; }

    POINT TileAt(POINT pixel) const override { return {pixel.x / kSide, pixel.y / kSide}; }
    RECT TilesCovering(const RECT& rect) const override {
        return {rect.left / kSide, rect.top / kSide, (rect.right + kSide - 1) / kSide,
                (rect.bottom + kSide - 1) / kSide};
    }
    RECT TileBounds(POINT tile) const override {
        return {tile.x * kSide, tile.y * kSide, std::min<int>((tile.x + 1) * kSide, m_width),
                std::min<int>((tile.y + 1) * kSide, m_height)};
    }

private:
    CPixelType m_type;
    int m_width;
    int m_height;
    std::vector<uint8_t> m_bytes;
    bool m_firstTileHasData = true;
    int m_locks = 0;
};
