#include "core/rowops/RowOpDef.h"

#include "core/rowops/RowOp.h"

void CRowOpDef::Bind(CRowOp& op, const RowDesc& row, EKernelMode mode) const {
    op.SetKernel(*this, FindKernel(row.dst.type, row.src.type, mode));
}

void CRowOpDef::Unbind(CRowOp& op) const {
    op.ClearKernel();
}
