#include "blend/RowOpDefLayerBlend.h"

#include "blend/GenericKernels8.h"
#include "blend/LayerKernel.h"
#include "blend/NormalKernels.h"
#include "blend/PairKernels.h"
#include "blend/SpecialKernels.h"
#include "core/rowops/RowOp.h"
#include "core/rowops/RowOpDefRowCopy.h"

namespace {

RowKernel SelectKernel(const CRowOpDefLayerBlend& layer, const RowDesc& row, EKernelMode mode) {
    const CPixelType dstType = row.dst.type;
    const CPixelType srcType = row.src.type;
    switch (layer.m_mode) {
        case ELayerBlendMode::Normal: return NormalKernelSelect(layer, row);
        case ELayerBlendMode::Behind: return SelectBehindKernel(dstType, srcType);
        case ELayerBlendMode::LinearDodge: return SelectLinearDodgeKernel(dstType, srcType);
        case ELayerBlendMode::LinearBurn: return SelectLinearBurnKernel(dstType, srcType);
        case ELayerBlendMode::Dodge: return SelectDodgeKernel(dstType, srcType, layer.m_tonalRange);
        case ELayerBlendMode::Burn: return SelectBurnKernel(dstType, srcType, layer.m_tonalRange);
        default:
            if (srcType.Is16Bit())
                return FindRowKernel(GetPairKernels(layer.m_mode), dstType, srcType, EKernelMode::KernelAuto);
            return layer.FindKernel(dstType, srcType, mode);
    }
}

} // namespace

void CRowOpDefLayerBlend::Bind(CRowOp& op, const RowDesc& row, EKernelMode mode) const {
    op.SetKernel(*this, SelectKernel(*this, row, mode));
}

RowKernel CRowOpDefLayerBlend::FindKernel(EPixelType dstType, EPixelType srcType, EKernelMode mode) const {
    if (m_mode == ELayerBlendMode::Normal && !CPixelType(srcType).HasAlpha())
        return CRowOpDefRowCopy().FindKernel(dstType, srcType, mode);
    const bool sameFamily = ColorFamily8::Holds(dstType, srcType) || GreyFamily8::Holds(dstType, srcType);
    return sameFamily && mode != EKernelMode::KernelFast ? SelectBlendRowFn(m_mode, dstType) : NoOpRowKernel;
}
