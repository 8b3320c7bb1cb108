#include "core/rowops/RowOpRunner.h"

bool RowOpRunner::InitForTypes(const CRowOpDef& definition, EPixelType dstType, EPixelType srcType) {
    return Init(definition, {.dst = {.type = dstType}, .src = {.type = srcType}});
}

bool RowOpRunner::InitForImages(const CRowOpDef& definition, const CBandedImage& destination,
                                const CBandedImage* source) {
    RowDesc row;
    row.SetDestination(destination, 0, 0);
    if (source != nullptr)
        row.SetSource(*source, 0, 0);
    return Init(definition, row);
}

bool RowOpRunner::Init(const CRowOpDef& definition, const RowDesc& row) {
    Release();
    m_row = row;
    m_definition = definition.Clone();
    if (m_definition)
        BindRowOp(m_op, *m_definition, m_row, EKernelMode::KernelAuto);
    return m_op.IsBound();
}

bool RowOpRunner::Run(int count, uint8_t* dstRow, const uint8_t* srcRow) {
    m_row.dst.count = m_row.src.count = count;
    m_row.dst.row = dstRow;
    m_row.src.row = const_cast<uint8_t*>(srcRow); // kernels only read their source
    return m_op.RunRow(m_row);
}

void RowOpRunner::Release() {
    m_op.Reset();
    m_definition.reset();
}
