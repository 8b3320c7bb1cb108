// Multiplies the destination by a mask. On each side that means the alpha, or without one the first sample.
#pragma once

#include "core/rowops/RowOpDef.h"

// Leaves the row alone unless CRowOpDefRowMask::Serves both types.
void RowMaskKernel(const CRowOpDef& definition, const RowDesc& row);

class CRowOpDefRowMask final : public CRowOpDef {
public:
    explicit CRowOpDefRowMask(int32_t opacity = 255, bool invert = false)
        : CRowOpDef(ERowOpKind::RowMask), m_opacity(opacity), m_invert(invert) {}

    std::unique_ptr<CRowOpDef> Clone() const override { return CopyOf(*this); }
    RowKernel FindKernel(EPixelType /*dstType*/, EPixelType /*srcType*/, EKernelMode /*mode*/) const override {
        return RowMaskKernel;
    }

    static constexpr bool Serves(CPixelType type) { return type.IsStorable() && !type.IsIndexed(); }

    int32_t m_opacity; // 0 to 255; scales the mask after it is inverted
    bool m_invert;
};
