#include "core/rowops/RowDesc.h"

#include "core/image/BandedImage.h"
#include "core/rowops/RowOpDefRowCopy.h"

namespace {

void Describe(RowSide& side, const CBandedImage& image, int x, int y) {
    side.type = image.ViewType();
    side.palette = image.PaletteEntries();
    side.x = x;
    side.y = y;
}

} // namespace

void RowDesc::SetDestination(const CBandedImage& image, int x, int y) {
    Describe(dst, image, x, y);
}

void RowDesc::SetSource(const CBandedImage& image, int x, int y) {
    Describe(src, image, x, y);
}

void RowDesc::PremultiplyDst() const {
    PremultiplyBgra8Row(dst.row, dst.count);
}

void RowDesc::UnpremultiplyDst() const {
    UnpremultiplyBgra8Row(dst.row, dst.count);
}
