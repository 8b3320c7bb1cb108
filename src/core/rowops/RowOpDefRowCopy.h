// Copies a row into a row of another pixel type. These kernels are also the steps of every conversion chain.
#pragma once

#include <algorithm>
#include <cstring>

#include "core/image/PackedRows.h"
#include "core/rowops/RowDesc.h"
#include "core/rowops/RowOpDef.h"

RowKernelRegistry GetRowCopyRegistry();

class CRowOpDefRowCopy final : public CRowOpDef {
public:
    CRowOpDefRowCopy() : CRowOpDef(ERowOpKind::RowCopy) {}

    std::unique_ptr<CRowOpDef> Clone() const override { return CopyOf(*this); }
    RowKernel FindKernel(EPixelType dstType, EPixelType srcType, EKernelMode mode) const override {
        return FindRowKernel(GetRowCopyRegistry(), dstType, srcType, mode);
    }
};

// The kernel between rows of one type. Indices are copied as they are, whatever the two palettes.
template <int BitsPerPixel>
void CopyRow(const CRowOpDef& /*definition*/, const RowDesc& row) {
    const int count = std::max(row.dst.count, 0);
    if constexpr (BitsPerPixel < 8)
        CopyBitRun(row.dst.row, row.dst.PackedStart() * BitsPerPixel, row.src.row, row.src.PackedStart() * BitsPerPixel,
                   count * BitsPerPixel);
    else
        std::memmove(row.dst.row, row.src.row, size_t{BitsPerPixel / 8} * count);
}

template <EPixelType Type>
constexpr RowKernelEntry kCopyEntry{Type, Type, CopyRow<CPixelType(Type).BitsPerPixel()>};

// In place. Unpremultiplying truncates; both clear the colour where alpha is 0.
void PremultiplyBgra8Row(uint8_t* row, int count);
void UnpremultiplyBgra8Row(uint8_t* row, int count);
void UnpremultiplyGreyAlpha8Row(uint8_t* row, int count);
