// Porter-Duff style compositing of a source row onto a destination row, without opacity or blend-if.
#pragma once

#include "core/rowops/RowOpDef.h"

enum class CompositeSubMode : int32_t {
    Over = 0,
    Multiply = 1,
    Screen = 2,
    Darken = 3,
    Lighten = 4,
    Atop = 5,
    In = 6,
    Out = 7,
    OverAlias = 8, // the same as Over
    Xor = 9,
};

// Empty for a value that is no sub-mode.
RowKernelRegistry GetCompositeRegistry(CompositeSubMode subMode);

class CRowOpDefRowBlend final : public CRowOpDef {
public:
    explicit CRowOpDefRowBlend(CompositeSubMode subMode) : CRowOpDef(ERowOpKind::RowBlend), m_subMode(subMode) {}

    std::unique_ptr<CRowOpDef> Clone() const override { return CopyOf(*this); }
    RowKernel FindKernel(EPixelType dstType, EPixelType srcType, EKernelMode mode) const override {
        return FindRowKernel(GetCompositeRegistry(m_subMode), dstType, srcType, mode);
    }

    CompositeSubMode m_subMode;
};
