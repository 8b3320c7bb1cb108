// A definition bound to a pair of pixel types. Where the pair has no kernel, both rows are converted to an
// intermediate colour type that has one, and the result is converted back.
#pragma once

#include <memory>

#include "core/rowops/ByteBuffer.h"
#include "core/rowops/RowDesc.h"
#include "core/rowops/RowOpDef.h"

class CRowOp {
public:
    CRowOp() = default;
    // The definition must outlive the operation.
    CRowOp(const CRowOpDef& definition, const RowDesc& row, EKernelMode mode);
    CRowOp(const CRowOp&) = delete;
    CRowOp& operator=(const CRowOp&) = delete;
    ~CRowOp();

    void Reset();
    bool IsBound() const { return m_kernel != nullptr; }
    // NoType unless the kernel runs on converted rows.
    EPixelType IntermediateType() const { return m_chain.type; }

    // False, with nothing written, when the operation is unbound or a temporary row cannot be had.
    bool RunRow(const RowDesc& row);

    // For CRowOpDef::Bind and Unbind: the kernel, and the definition that it will be handed.
    void SetKernel(const CRowOpDef& kernelDef, RowKernel kernel);
    void SetKernel(std::unique_ptr<CRowOpDef> kernelDef, RowKernel kernel);
    void ClearKernel();

private:
    friend void BindRowOp(CRowOp& op, const CRowOpDef& definition, const RowDesc& row, EKernelMode mode);

    // A converter is null when its step is not needed.
    struct ConversionChain {
        EPixelType type = EPixelType::NoType;
        RowKernel srcToIntermediate = nullptr;
        RowKernel dstToIntermediate = nullptr;
        RowKernel intermediateToDst = nullptr;
    };

    bool BindDirectly(const CRowOpDef& definition, const RowDesc& row, EKernelMode mode);
    bool BindRowOpThrough(EPixelType type, const CRowOpDef& definition, const RowDesc& row, EKernelMode mode);
    bool RunRowConverted(const RowDesc& row);

    const CRowOpDef* m_def = nullptr;
    const CRowOpDef* m_kernelDef = nullptr;
    std::unique_ptr<CRowOpDef> m_ownedKernelDef;
    RowKernel m_kernel = nullptr;
    ConversionChain m_chain;
    CByteBuffer m_temporaryRows;
};

// Binds directly or through a conversion chain; CRowOp::IsBound tells the outcome.
void BindRowOp(CRowOp& op, const CRowOpDef& definition, const RowDesc& row, EKernelMode mode);
