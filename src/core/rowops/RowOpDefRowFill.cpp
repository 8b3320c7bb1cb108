#include "core/rowops/RowOpDefRowFill.h"

#include "core/color/PaletteSearch.h"
#include "core/image/PackedRows.h"
#include "core/image/SampleMath.h"
#include "core/rowops/RowDesc.h"
#include "core/rowops/RowPrimitives.h"

namespace {

using enum EPixelType;

int IndexToFill(const CRowOpDefRowFill& fill, Palette palette) {
    if (fill.m_paletteIndex >= 0)
        return fill.m_paletteIndex;
    return LookupPaletteIndex(fill.m_color & 0xFF, fill.m_color >> 8 & 0xFF, fill.m_color >> 16 & 0xFF, palette);
}

template <EPixelType Type>
void FillRow(const CRowOpDef& definition, const RowDesc& row) {
    const auto& fill = static_cast<const CRowOpDefRowFill&>(definition);
    const RowSide& dst = row.dst;
    if constexpr (Type == Indexed1) {
        const auto fillBits = IndexToFill(fill, dst.palette) == 0 ? ClearBitRun : SetBitRun;
        fillBits(dst.row, dst.PackedStart(), (dst.PackedStart() + dst.count + 7) / 8, dst.count);
    } else if constexpr (Type == Indexed4) {
        FillNibbleRun(IndexToFill(fill, dst.palette), dst.row, dst.PackedStart(), dst.count);
    } else if constexpr (CPixelType(Type).IsIndexed()) {
        FillPixels(dst.row, Type, MakeColorWord(IndexToFill(fill, dst.palette), 0, 0, fill.m_color >> 24), dst.count);
    } else {
        FillPixels(dst.row, Type, fill.m_color, dst.count);
    }
}

template <EKernelKind Kind, EPixelType... Types>
constexpr std::array kFills{RowKernelEntry{Types, NoType, FillRow<Types>, Kind}...};

constexpr auto kRowFillRegistry =
    JoinEntries(kFills<EKernelKind::Plain, Indexed1, Indexed4, Indexed8, IndexedAlpha8, Grey8, GreyAlpha8, Bgr8, Bgra8,
                       PremulBgra8, Grey16, GreyAlpha16, Bgr16, Bgra16>,
                kFills<EKernelKind::Fast, Bgr8>);

} // namespace

RowKernel CRowOpDefRowFill::FindKernel(EPixelType dstType, EPixelType srcType, EKernelMode mode) const {
    return FindRowKernel(kRowFillRegistry, dstType, srcType, mode);
}
