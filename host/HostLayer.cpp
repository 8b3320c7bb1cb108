#include "host/HostLayer.h"

#include <algorithm>
#include <stdexcept>

namespace {

enum class EFilterCase : int16_t { Flat = 1, FlatSelected, Floating, Transparent, TransparentSelected };

EFilterCase FilterCaseOf(const HostLayer& layer) {
    if (layer.isFloating)
        return EFilterCase::Floating;
    if (layer.transparencyMasks > 0)
        return layer.selection.empty() ? EFilterCase::Transparent : EFilterCase::TransparentSelected;
    return layer.selection.empty() ? EFilterCase::Flat : EFilterCase::FlatSelected;
}

// Always adds some, so that a filter which ignores the stride shows at any width.
size_t PaddedSize(size_t rowBytes) {
    return (rowBytes / 16 + 1) * 16;
}

std::vector<uint8_t> CopyRows(const std::vector<uint8_t>& from, size_t fromStride, size_t toStride) {
    const size_t rows = from.size() / fromStride;
    std::vector<uint8_t> to(rows * toStride, CHostExchange::kUnwritten);
    for (size_t row = 0; row < rows; ++row)
        std::copy_n(&from[row * fromStride], std::min(fromStride, toStride), &to[row * toStride]);
    return to;
}

} // namespace

CHostExchange::CHostExchange(const HostLayer& layer)
    : m_layer(layer),
      m_input(CopyRows(layer.pixels, layer.RowBytes(), PaddedSize(layer.RowBytes()))),
      m_output(m_input.size(), kUnwritten),
      m_mask(CopyRows(layer.selection, layer.width, PaddedSize(layer.width))) {
    FilterRecord& record = Record();
    record.imageSize = {static_cast<int16_t>(layer.height), static_cast<int16_t>(layer.width)};
    record.filterRect = {0, 0, record.imageSize.v, record.imageSize.h};
    record.imageMode = layer.mode;
    record.planes = static_cast<int16_t>(layer.planes);
    record.inLayerPlanes = static_cast<int16_t>(layer.layerPlanes);
    record.inTransparencyMask = static_cast<int16_t>(layer.transparencyMasks);
    record.inLayerMasks = static_cast<int16_t>(layer.layerMasks);
    record.filterCase = static_cast<int16_t>(FilterCaseOf(layer));
    record.isFloating = layer.isFloating;
    record.haveMask = record.autoMask = !layer.selection.empty();
}

bool CHostExchange::IsFilterAsking() const {
    const FilterRecord& record = m_record.fields;
    return !record.inRect.IsEmpty() || !record.outRect.IsEmpty() || !record.maskRect.IsEmpty();
}

void CHostExchange::Deliver() {
    FilterRecord& record = Record();
    const auto isWhole = [this](HostRect rect, int firstPlane, int lastPlane) {
        return rect.left == 0 && rect.top == 0 && rect.right == m_layer.width && rect.bottom == m_layer.height &&
               firstPlane == 0 && lastPlane == m_layer.planes - 1;
    };
    if (!isWhole(record.inRect, record.inLoPlane, record.inHiPlane) ||
        !isWhole(record.outRect, record.outLoPlane, record.outHiPlane))
        throw std::runtime_error("the filter asks for a part of the layer, and this host only hands over all of it");

    record.inData = m_input.data();
    record.outData = m_output.data();
    record.inRowBytes = record.outRowBytes = static_cast<int32_t>(PaddedSize(m_layer.RowBytes()));
    if (!m_mask.empty() && !record.maskRect.IsEmpty()) {
        record.maskData = m_mask.data();
        record.maskRowBytes = static_cast<int32_t>(PaddedSize(m_layer.width));
    }
}

std::vector<uint8_t> CHostExchange::Unpadded(const std::vector<uint8_t>& buffer) const {
    return CopyRows(buffer, PaddedSize(m_layer.RowBytes()), m_layer.RowBytes());
}
