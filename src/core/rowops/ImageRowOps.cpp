#include "core/rowops/ImageRowOps.h"

#include "core/Geometry.h"
#include "core/ProgressRange.h"
#include "core/image/RowLock.h"
#include "core/rowops/RowOp.h"
#include "core/rowops/RowOpDefRowCopy.h"

namespace {

RECT WholeImage(const CBandedImage& image) {
    return {0, 0, image.Width(), image.Height()};
}

// A packed row is locked from the start of its first byte, and the kernel skips the pixels before its own.
CRowLock LockSide(const CBandedImage& image, const RowSide& side) {
    return {image, side.y, side.x - side.PackedStart(), side.count + side.PackedStart()};
}

void SetExtent(RowSide& side, const CBandedImage& image, int count) {
    side.count = count;
    side.imageWidth = image.Width();
    side.imageHeight = image.Height();
}

} // namespace

bool ApplyRowOpToRect(const CRowOpDef& definition, CBandedImage& destination, const CBandedImage& source,
                      const RECT* destinationRect, const RECT* sourceRect, CProgressRange* progress) {
    const RECT to = destinationRect ? *destinationRect : WholeImage(destination);
    const RECT from = sourceRect ? *sourceRect : WholeImage(source);
    RowDesc row;
    row.SetDestination(destination, to.left, to.top);
    row.SetSource(source, from.left, from.top);
    CRowOp op(definition, row, EKernelMode::KernelAuto);
    if (!op.IsBound() || !SameRectSize(to, from))
        return false;
    if (!RectFitsImage(destination, to) || !RectFitsImage(source, from))
        CErrorResult(ECoreError::BadArgument).Throw();

    const int height = to.bottom - to.top;
    SetExtent(row.dst, destination, to.right - to.left);
    SetExtent(row.src, source, to.right - to.left);
    CProgressRange rows(progress);
    rows.SetStepLength(height);
    for (int done = 0; done < height; ++done, ++row.dst.y, ++row.src.y) {
        if (rows.Report(done))
            return false;
        const CRowLock dstLock = LockSide(destination, row.dst);
        const CRowLock srcLock = LockSide(source, row.src);
        row.dst.row = dstLock.Data();
        row.src.row = srcLock.Data();
        if (!op.RunRow(row))
            return false;
    }
    return true;
}

bool CBandedImage::ConvertRectFrom(const RECT& destinationRect, const CBandedImage& source, const RECT& sourceRect) {
    return ApplyRowOpToRect(CRowOpDefRowCopy(), *this, source, &destinationRect, &sourceRect);
}

bool CBandedImage::ConvertFrom(const CBandedImage& source) {
    return ConvertRectFrom(WholeImage(*this), source, WholeImage(*this));
}

RECT ImageRectOrWhole(const CBandedImage& image, const RECT* rect) {
    return rect && !IsRectEmpty(rect) ? *rect : WholeImage(image);
}

RECT ClipRectToImage(const CBandedImage& image, const RECT* rect) {
    const RECT whole = WholeImage(image);
    RECT clipped{};
    IntersectRects(&clipped, &whole, rect);
    return clipped;
}

bool RectFitsImage(const CBandedImage& image, const RECT& rect) {
    return rect.left >= 0 && rect.top >= 0 && rect.right <= image.Width() && rect.bottom <= image.Height();
}
