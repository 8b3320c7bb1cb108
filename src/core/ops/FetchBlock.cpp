#include "core/ops/FetchBlock.h"

#include <algorithm>

#include "core/Geometry.h"
#include "core/ops/BufferRects.h"

namespace {

using enum BorderMode;

constexpr std::array<uint8_t, CPixelType(EPixelType::BgraFloat).BytesFor(1)> kZeroPixel{};

// Along one axis, a block is a series of runs that each pass through the image at a steady step.
struct Run {
    int count = 0;     // in the destination
    int first = -1;    // the lowest source position, or -1 for a run that has none
    int direction = 0; // 1 forwards, -1 backwards, 0 staying at `first`

    bool HasSource() const { return first >= 0; }
    int SourceCount() const { return direction != 0 ? count : 1; }
};

int64_t Modulo(int64_t value, int64_t period) {
    return (value % period + period) % period;
}

// The longest run of up to `wanted` pixels from `position`, on an axis of `size` pixels.
Run RunAt(int64_t position, int wanted, int size, BorderMode mode) {
    const auto upTo = [wanted](int64_t available) { return static_cast<int>(std::min<int64_t>(wanted, available)); };
    if (size < 1)
        return {wanted};
    if (mode == BorderWrap)
        position = Modulo(position, size);
    else if (mode == BorderMirror)
        position = Modulo(position, int64_t{2} * size);

    if (position >= 0 && position < size)
        return {upTo(size - position), static_cast<int>(position), 1};
    if (mode == BorderMirror) {
        const int64_t ahead = int64_t{2} * size - position;
        return {upTo(ahead), static_cast<int>(ahead - upTo(ahead)), -1};
    }
    const int count = position < 0 ? upTo(-position) : wanted;
    return mode == BorderReplicate ? Run{count, position < 0 ? 0 : size - 1, 0} : Run{count};
}

class CBlockFetcher {
public:
    CBlockFetcher(const ImageBufferDesc& destination, VTiledSource& source, BorderMode mode, const void* fillPixel)
        : m_destination(destination),
          m_source(source),
          m_fillPixel(mode == BorderConstant && fillPixel ? fillPixel : kZeroPixel.data()),
          m_fillsOutside(mode >= BorderWrap && mode <= BorderMirror) {}

    void FetchCell(POINT origin, Run columns, Run rows) const {
        const RECT cell{origin.x, origin.y, origin.x + columns.count, origin.y + rows.count};
        if (!columns.HasSource() || !rows.HasSource()) {
            if (m_fillsOutside)
                FillBufferRect(m_destination, cell, m_fillPixel);
            return;
        }
        CopyFromTiles(origin, {columns.first, rows.first, columns.first + columns.SourceCount(),
                               rows.first + rows.SourceCount()});
        if (columns.direction == 0)
            RepeatFirstColumn({cell.left, cell.top, cell.right, cell.top + rows.SourceCount()});
        if (rows.direction == 0)
            RepeatFirstRow(m_destination, cell);
        FlipBufferRect(m_destination, cell, columns.direction, rows.direction);
    }

private:
    // The area lies inside the image.
    void CopyFromTiles(POINT origin, const RECT& area) const {
        const RECT tiles = m_source.TilesCovering(area);
        for (LONG row = tiles.top; row < tiles.bottom; ++row)
            for (LONG column = tiles.left; column < tiles.right; ++column)
                CopyFromTile(origin, area, CTileLock(m_source, {column, row}));
    }

    void CopyFromTile(POINT origin, const RECT& area, const CTileLock& tile) const {
        RECT piece{};
        IntersectRects(&piece, &area, &tile.Bounds());
        RECT target = piece;
        OffsetRect(&target, origin.x - area.left, origin.y - area.top);
        OffsetRect(&piece, -tile.Bounds().left, -tile.Bounds().top);
        if (tile.HasData())
            CopyBufferRect(m_destination, target.left, target.top, tile.Buffer(), piece);
        else
            FillBufferRect(m_destination, target, m_fillPixel);
    }

    void RepeatFirstColumn(const RECT& rect) const {
        for (int y = rect.top; y < rect.bottom; ++y)
            FillBufferRect(m_destination, {rect.left + 1, y, rect.right, y + 1},
                           BufferPixel(m_destination, rect.left, y));
    }

    const ImageBufferDesc& m_destination;
    VTiledSource& m_source;
    const void* m_fillPixel;
    bool m_fillsOutside;
};

} // namespace

void FetchBlock(const ImageBufferDesc& destination, const RECT& rect, VTiledSource& source, int x, int y,
                BorderMode mode, const void* fillPixel) {
    if (!IsRectInBuffer(destination, rect) || destination.type != source.PixelType() || PixelBytes(destination) == 0)
        return;
    const CBlockFetcher fetcher(destination, source, mode, fillPixel);
    for (LONG top = rect.top; top < rect.bottom;) {
        const Run rows = RunAt(int64_t{y} + top - rect.top, rect.bottom - top, source.Height(), mode);
        for (LONG left = rect.left; left < rect.right;) {
            const Run columns = RunAt(int64_t{x} + left - rect.left, rect.right - left, source.Width(), mode);
            fetcher.FetchCell({left, top}, columns, rows);
            left += columns.count;
        }
        top += rows.count;
    }
}
