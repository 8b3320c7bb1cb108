// A layer as an editor keeps it, and the buffers and record in which a filter gets it.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/FilterRecord.h"

struct HostLayer {
    int width = 0;
    int height = 0;
    EImageMode mode = EImageMode::plugInModeRGBColor;
    int planes = 4;
    // What the planes are: colours, then transparency, then layer masks.
    int layerPlanes = 3;
    int transparencyMasks = 1;
    int layerMasks = 0;
    bool isFloating = false;
    // Interleaved samples, top row first, without padding.
    std::vector<uint8_t> pixels = {};
    // A byte per pixel, or empty when nothing is selected.
    std::vector<uint8_t> selection = {};

    bool Is16Bit() const { return mode == EImageMode::plugInModeRGB48 || mode == EImageMode::plugInModeGray16; }
    size_t RowBytes() const { return static_cast<size_t>(width) * planes * (Is16Bit() ? 2 : 1); }
};

// One invocation's side of the exchange. Rows are padded, and the output starts as rubbish, as in real editors.
class CHostExchange {
public:
    static constexpr uint8_t kUnwritten = 0xCD;

    explicit CHostExchange(const HostLayer& layer);

    FilterRecord& Record() { return m_record.fields; }
    bool IsFilterAsking() const;
    // Hands over what the filter has asked for, which must be the whole layer.
    void Deliver();

    // The buffers as they are now, without their padding.
    std::vector<uint8_t> Input() const { return Unpadded(m_input); }
    std::vector<uint8_t> Output() const { return Unpadded(m_output); }

private:
    std::vector<uint8_t> Unpadded(const std::vector<uint8_t>& buffer) const;

    const HostLayer& m_layer;
    struct {
        FilterRecord fields;
        uint8_t rest[512]; // the fields that we do not declare
    } m_record{};
    std::vector<uint8_t> m_input;
    std::vector<uint8_t> m_output;
    std::vector<uint8_t> m_mask;
};
