#include "core/rowops/RowOp.h"

#include <utility>

#include "core/rowops/RowOpDefRowCopy.h"

namespace {

// In the order in which they are tried.
constexpr EPixelType kIntermediateTypes[] = {EPixelType::Bgr16, EPixelType::Bgra16, EPixelType::Bgr8,
                                             EPixelType::Bgra8};

// An intermediate type loses no alpha, and is deep only for a deep destination.
bool CanStandIn(CPixelType intermediate, CPixelType dst, CPixelType src) {
    return (intermediate.HasAlpha() || !(dst.HasAlpha() || src.HasAlpha())) &&
           (dst.Is16Bit() || !intermediate.Is16Bit());
}

RowKernel Converter(EPixelType dstType, EPixelType srcType) {
    return FindRowKernel(GetRowCopyRegistry(), dstType, srcType, EKernelMode::KernelAuto);
}

// Kernels such as Dissolve need the real row's position, so only the pixels are exchanged.
RowSide WithPixels(RowSide side, EPixelType type, uint8_t* pixels) {
    side.type = type;
    side.row = pixels;
    side.palette = {};
    return side;
}

} // namespace

CRowOp::CRowOp(const CRowOpDef& definition, const RowDesc& row, EKernelMode mode) {
    BindRowOp(*this, definition, row, mode);
}

CRowOp::~CRowOp() {
    Reset();
}

void CRowOp::Reset() {
    if (m_def != nullptr)
        std::exchange(m_def, nullptr)->Unbind(*this);
    ClearKernel();
    m_chain = {};
    m_temporaryRows.Free();
}

void CRowOp::SetKernel(const CRowOpDef& kernelDef, RowKernel kernel) {
    m_kernelDef = &kernelDef;
    m_kernel = kernel != nullptr ? kernel : NoOpRowKernel;
}

void CRowOp::SetKernel(std::unique_ptr<CRowOpDef> kernelDef, RowKernel kernel) {
    ClearKernel();
    if (kernelDef) {
        m_ownedKernelDef = std::move(kernelDef);
        SetKernel(*m_ownedKernelDef, kernel);
    }
}

void CRowOp::ClearKernel() {
    m_kernelDef = nullptr;
    m_ownedKernelDef.reset();
    m_kernel = nullptr;
}

void BindRowOp(CRowOp& op, const CRowOpDef& definition, const RowDesc& row, EKernelMode mode) {
    op.Reset();
    if (op.BindDirectly(definition, row, mode) || !definition.CanRunConverted())
        return;
    for (const EPixelType type : kIntermediateTypes)
        if (CanStandIn(type, row.dst.type, row.src.type) && op.BindRowOpThrough(type, definition, row, mode))
            return;
}

bool CRowOp::BindDirectly(const CRowOpDef& definition, const RowDesc& row, EKernelMode mode) {
    m_def = &definition;
    definition.Bind(*this, row, mode);
    if (m_kernel == nullptr || (m_kernel == NoOpRowKernel && definition.Kind() != ERowOpKind::Generic))
        Reset();
    return IsBound();
}

bool CRowOp::BindRowOpThrough(EPixelType type, const CRowOpDef& definition, const RowDesc& row, EKernelMode mode) {
    const bool hasSource = row.src.type != EPixelType::NoType;
    RowDesc converted = row;
    converted.dst.type = type;
    converted.src.type = hasSource ? type : EPixelType::NoType;
    if (!BindDirectly(definition, converted, mode))
        return false;

    m_chain.type = type;
    if (hasSource && row.src.type != type)
        m_chain.srcToIntermediate = Converter(type, row.src.type);
    if (row.dst.type != type) {
        m_chain.dstToIntermediate = Converter(type, row.dst.type);
        m_chain.intermediateToDst = Converter(row.dst.type, type);
    }
    return true;
}

bool CRowOp::RunRow(const RowDesc& row) {
    if (!IsBound())
        return false;
    if (row.dst.count <= 0)
        return true;
    if (m_chain.type != EPixelType::NoType)
        return RunRowConverted(row);
    m_kernel(*m_kernelDef, row);
    return true;
}

bool CRowOp::RunRowConverted(const RowDesc& row) {
    const int64_t rowBytes = CPixelType(m_chain.type).BytesFor(row.dst.count);
    if (m_temporaryRows.Reserve(2 * rowBytes) != ECoreError::None)
        return false;

    const CRowOpDefRowCopy copy;
    RowDesc converted = row;
    converted.src.count = row.dst.count;
    if (m_chain.srcToIntermediate != nullptr) {
        converted.src = WithPixels(converted.src, m_chain.type, m_temporaryRows.Bytes());
        m_chain.srcToIntermediate(copy, {converted.src, row.src});
    }
    if (m_chain.dstToIntermediate != nullptr) {
        converted.dst = WithPixels(converted.dst, m_chain.type, m_temporaryRows.Bytes() + rowBytes);
        m_chain.dstToIntermediate(copy, {converted.dst, row.dst});
    }
    m_kernel(*m_kernelDef, converted);
    if (m_chain.intermediateToDst != nullptr)
        m_chain.intermediateToDst(copy, {row.dst, converted.dst});
    return true;
}
