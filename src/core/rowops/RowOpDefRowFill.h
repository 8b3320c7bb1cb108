// Fills a row with one colour. There is no source: its type is NoType.
#pragma once

#include "core/rowops/RowOpDef.h"

class CRowOpDefRowFill final : public CRowOpDef {
public:
    static constexpr int32_t kNearestIndex = -1;

    explicit CRowOpDefRowFill(uint32_t color, int32_t paletteIndex = kNearestIndex)
        : CRowOpDef(ERowOpKind::RowFill), m_color(color), m_paletteIndex(paletteIndex) {}

    // A clone may meet another palette, so it keeps the colour and forgets the index.
    std::unique_ptr<CRowOpDef> Clone() const override { return CopyOf(CRowOpDefRowFill(m_color)); }
    RowKernel FindKernel(EPixelType dstType, EPixelType srcType, EKernelMode mode) const override;

    uint32_t m_color;       // 0xAABBGGRR
    int32_t m_paletteIndex; // for indexed rows; when negative, the entry nearest to the colour
};
