// One binding that serves many rows, with its own copy of the definition.
#pragma once

#include <memory>

#include "core/rowops/RowOp.h"

class RowOpRunner {
public:
    // Both answer whether a kernel was bound.
    bool InitForTypes(const CRowOpDef& definition, EPixelType dstType, EPixelType srcType);
    bool InitForImages(const CRowOpDef& definition, const CBandedImage& destination, const CBandedImage* source);

    // As CRowOp::RunRow.
    bool Run(int count, uint8_t* dstRow, const uint8_t* srcRow);
    void Release();

private:
    bool Init(const CRowOpDef& definition, const RowDesc& row);

    RowDesc m_row;
    std::unique_ptr<CRowOpDef> m_definition;
    CRowOp m_op; // after the definition, which it unbinds through
};
