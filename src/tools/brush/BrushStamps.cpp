#include "tools/brush/BrushStamps.h"

#include <algorithm>

#include "core/image/RowLock.h"
#include "core/image/SampleMath.h"
#include "tools/Pixels.h"
#include "tools/brush/BrushAlpha.h"

namespace {

constexpr uint8_t kSolid = 255;

// The part of one row of the brush that lies inside the image.
struct StampRow {
    CRowLock Lock(const CBandedImage* image) const {
        return CRowLock(image && image->IsValid() ? image : nullptr, y, left, count);
    }

    int y;
    int left;
    int count;
    const uint8_t* weights;
};

template <class Action>
void ForEachStampRow(const CBrushAlpha& brush, POINT centre, const CBandedImage& image, BrushRowCallback onRow,
                     Action action) {
    const RECT stamp = brush.StampRect(centre);
    const RECT whole{0, 0, image.Width(), image.Height()};
    RECT inside{};
    if (!brush.Mask().IsValid() || !IntersectRect(&inside, &stamp, &whole))
        return;
    for (int y = inside.top; y < inside.bottom; ++y) {
        if (onRow)
            onRow(0, 0, 0, 0);
        const uint8_t* weights = brush.Mask().Row(y - stamp.top) + (inside.left - stamp.left);
        action(StampRow{y, inside.left, inside.right - inside.left, weights});
    }
}

// From one value to another by weight / 255; exact at both ends.
uint8_t Toward(uint8_t from, uint8_t to, uint8_t weight) {
    const uint8_t lower = std::min(from, to);
    const uint8_t distance = std::max(from, to) - lower;
    const uint8_t share = to > from ? weight : 255 - weight;
    return lower + static_cast<uint16_t>(distance * share + 128) / 255;
}

// Calls `action` with a function from a column to its selection byte, so that the loop in it stays flat.
template <class Action>
void WithSelection(const CRowLock& selection, Action action) {
    if (const uint8_t* selected = selection.Data())
        action([selected](int x) { return selected[x]; });
    else
        action([](int) { return kSolid; });
}

template <class Selection>
void EraseRow(StampRow row, BgraPixel* pixels, Selection selectionAt) {
    for (int x = 0; x < row.count; ++x) {
        BgraPixel pixel = pixels[x];
        const uint8_t erased = PremultiplySample(pixel.alpha, 255 - row.weights[x]);
        pixel.alpha = Toward(pixel.alpha, erased, selectionAt(x));
        pixels[x] = pixel;
    }
}

template <class Selection>
void RestoreRow(StampRow row, BgraPixel* pixels, const BgraPixel* originals, Selection selectionAt) {
    for (int x = 0; x < row.count; ++x) {
        if (row.weights[x] != 0) {
            BgraPixel restored = originals[x];
            const uint8_t brushed = Toward(pixels[x].alpha, restored.alpha, row.weights[x]);
            restored.alpha = Toward(restored.alpha, brushed, selectionAt(x));
            pixels[x] = restored;
        }
    }
}

void PaintSolidPart(StampRow row, CBandedImage* image, uint8_t value) {
    const CRowLock lock = row.Lock(image);
    if (uint8_t* bytes = lock.Data()) {
        for (int x = 0; x < row.count; ++x)
            bytes[x] = row.weights[x] == kSolid ? value : bytes[x];
    }
}

} // namespace

int EraseAlphaWithBrush(const CBrushAlpha& brush, POINT centre, CBandedImage& image, const CBandedImage* selection,
                        BrushRowCallback onRow) {
    ForEachStampRow(brush, centre, image, onRow, [&](const StampRow& row) {
        const CRowLock pixels = row.Lock(&image);
        WithSelection(row.Lock(selection),
                      [&](auto selectionAt) { EraseRow(row, pixels.Data<BgraPixel>(), selectionAt); });
    });
    return 0;
}

int RestoreAlphaWithBrush(const CBrushAlpha& brush, POINT centre, CBandedImage& image, const CBandedImage& original,
                          const CBandedImage* selection, BrushRowCallback onRow) {
    if (!original.IsValid())
        return 0;
    ForEachStampRow(brush, centre, image, onRow, [&](const StampRow& row) {
        const CRowLock pixels = row.Lock(&image);
        const CRowLock originals = row.Lock(&original);
        WithSelection(row.Lock(selection), [&](auto selectionAt) {
            RestoreRow(row, pixels.Data<BgraPixel>(), originals.Data<BgraPixel>(), selectionAt);
        });
    });
    return 0;
}

int StampBrushValue(const CBrushAlpha& brush, POINT centre, CBandedImage* imageA, uint8_t valueA, CBandedImage* imageB,
                    uint8_t valueB, BrushRowCallback onRow) {
    if (const CBandedImage* clip = imageA && imageA->IsValid() ? imageA : imageB) {
        ForEachStampRow(brush, centre, *clip, onRow, [&](const StampRow& row) {
            PaintSolidPart(row, imageB, valueB);
            PaintSolidPart(row, imageA, valueA);
        });
    }
    return 0;
}
