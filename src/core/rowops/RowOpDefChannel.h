// Moves one channel out of a row into a grey row of the same depth, or back.
#pragma once

#include "core/rowops/RowOpDef.h"

// The alpha of a type that has none reads as opaque.
class CRowOpDefChannelGet final : public CRowOpDef {
public:
    explicit CRowOpDefChannelGet(EChannel channel, bool raw = false)
        : CRowOpDef(ERowOpKind::ChannelGet), m_raw(raw), m_channel(channel) {}

    std::unique_ptr<CRowOpDef> Clone() const override { return CopyOf(*this); }
    RowKernel FindKernel(EPixelType dstType, EPixelType srcType, EKernelMode mode) const override;

    bool m_raw; // premultiplied colour is read as stored, instead of as straight colour
    EChannel m_channel;
};

// The alpha of a colour type that has none is not written.
class CRowOpDefChannelSet final : public CRowOpDef {
public:
    explicit CRowOpDefChannelSet(EChannel channel, bool raw = false)
        : CRowOpDef(ERowOpKind::ChannelSet), m_raw(raw), m_channel(channel) {}

    std::unique_ptr<CRowOpDef> Clone() const override { return CopyOf(*this); }
    RowKernel FindKernel(EPixelType dstType, EPixelType srcType, EKernelMode mode) const override;

    bool m_raw; // premultiplied colour is written as given, instead of as straight colour
    EChannel m_channel;
};
