// Gathers pixels between rows of one type: destination pixel i is source pixel m_indices[i].
#pragma once

#include "core/rowops/RowOpDef.h"

class CRowOpDefRowCopyIndexed final : public CRowOpDef {
public:
    explicit CRowOpDefRowCopyIndexed(const int32_t* indices)
        : CRowOpDef(ERowOpKind::RowCopyIndexed), m_indices(indices) {}

    std::unique_ptr<CRowOpDef> Clone() const override { return CopyOf(*this); }
    RowKernel FindKernel(EPixelType dstType, EPixelType srcType, EKernelMode mode) const override;
    bool CanRunConverted() const override { return false; }

    // One per destination pixel, counted from the source's row pointer. Not owned; clones share them.
    const int32_t* m_indices;
};
