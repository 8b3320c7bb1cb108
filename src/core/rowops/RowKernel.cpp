#include "core/rowops/RowKernel.h"

#include "core/Clock.h"

void NoOpRowKernel(const CRowOpDef& /*definition*/, const RowDesc& /*row*/) {}

RowKernel FindRowKernel(RowKernelRegistry registry, EPixelType dstType, EPixelType srcType, EKernelMode mode) {
    const auto find = [&](EKernelKind kind, RowKernel found) {
        for (const RowKernelEntry& entry : registry)
            if (entry.dstType == dstType && entry.srcType == srcType && entry.kind == kind)
                found = entry.kernel;
        return found;
    };

    const RowKernel plain = find(EKernelKind::Plain, NoOpRowKernel);
    switch (mode) {
        case EKernelMode::KernelPlain: return plain;
        case EKernelMode::KernelFast: return find(EKernelKind::Fast, NoOpRowKernel);
        case EKernelMode::KernelAuto: return IsProcessorFastPathAvailable() ? find(EKernelKind::Fast, plain) : plain;
    }
    return NoOpRowKernel;
}
