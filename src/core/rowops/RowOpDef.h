// The base of every row operation's definition: its parameters, and the way to its kernels.
#pragma once

#include <memory>
#include <new>

#include "core/rowops/RowKernel.h"

class CRowOp;

enum class ERowOpKind : int32_t {
    Generic = 0, // may bind NoOpRowKernel; for every other kind that means "no kernel"
    ChannelGet = 3,
    ChannelSet = 4,
    RowBlend = 10,
    LayerBlend = 12,
    RowCopy = 14,
    RowCopyIndexed = 15,
    RowFill = 19,
    RowMask = 24,
};

class CRowOpDef {
public:
    virtual ~CRowOpDef() = default;

    ERowOpKind Kind() const { return m_kind; }

    // Null when memory runs out.
    virtual std::unique_ptr<CRowOpDef> Clone() const = 0;

    // Gives the operation its kernel for the row's two types. These may be the intermediate type of a conversion
    // chain while the rest of `row` describes the real rows.
    virtual void Bind(CRowOp& op, const RowDesc& row, EKernelMode mode) const;
    virtual void Unbind(CRowOp& op) const;

    // Null or NoOpRowKernel when the pair has no kernel.
    virtual RowKernel FindKernel(EPixelType dstType, EPixelType srcType, EKernelMode mode) const = 0;

    // False for kernels that reach outside the row's own pixels, which a converted row does not hold.
    virtual bool CanRunConverted() const { return true; }

protected:
    explicit CRowOpDef(ERowOpKind kind) : m_kind(kind) {}
    CRowOpDef(const CRowOpDef&) = default;
    CRowOpDef& operator=(const CRowOpDef&) = default;

    template <class Definition>
    static std::unique_ptr<CRowOpDef> CopyOf(const Definition& definition) {
        return std::unique_ptr<CRowOpDef>(new (std::nothrow) Definition(definition));
    }

private:
    ERowOpKind m_kind;
};
