#include "core/rowops/RowOpDefRowCopyIndexed.h"

#include <cstring>

#include "core/image/PackedRows.h"
#include "core/rowops/RowDesc.h"

namespace {

using enum EPixelType;

template <int BitsPerPixel>
void GatherRow(const CRowOpDef& definition, const RowDesc& row) {
    const int32_t* const indices = static_cast<const CRowOpDefRowCopyIndexed&>(definition).m_indices;
    const auto [dst, src] = row;
    for (int i = 0; i < dst.count; ++i) {
        if constexpr (BitsPerPixel < 8) {
            SetPackedPixel<BitsPerPixel>(dst.row, dst.PackedStart() + i,
                                         PackedPixel<BitsPerPixel>(src.row, indices[i]));
        } else {
            constexpr ptrdiff_t kBytes = BitsPerPixel / 8;
            std::memmove(dst.row + i * kBytes, src.row + indices[i] * kBytes, kBytes);
        }
    }
}

template <EPixelType... Types>
constexpr std::array kGathers{RowKernelEntry{Types, Types, GatherRow<CPixelType(Types).BitsPerPixel()>}...};

constexpr auto kGatherRegistry = kGathers<Indexed1, Indexed4, Indexed8, IndexedAlpha8, Grey8, GreyAlpha8, Bgr8, Bgra8,
                                          PremulBgra8, Grey16, GreyAlpha16, Bgr16, Bgra16, PremulBgra16, GreyFloat>;

} // namespace

RowKernel CRowOpDefRowCopyIndexed::FindKernel(EPixelType dstType, EPixelType srcType, EKernelMode mode) const {
    return FindRowKernel(kGatherRegistry, dstType, srcType, mode);
}
