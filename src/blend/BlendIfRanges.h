// Blend-if: tables that weaken a layer pixel by its own levels and by those of the pixel beneath it.
#pragma once

#include <array>
#include <cstdint>

// By level: 255 keeps the layer pixel fully, 0 removes it. The weights of all tests that apply multiply.
using BlendIfTable = std::array<uint8_t, 256>;

// Grey pixels are tested against the red tables only. A transparent pixel is not tested at all.
struct BlendIfRanges {
    int32_t m_enabled = 0;
    bool m_thisCompositeOff = false;  // skips the layer's luminance test
    bool m_underCompositeOff = false; // skips the underlying image's

    BlendIfTable m_thisComposite{};
    BlendIfTable m_thisRed{};
    BlendIfTable m_thisGreen{};
    BlendIfTable m_thisBlue{};
    BlendIfTable m_underComposite{};
    BlendIfTable m_underRed{};
    BlendIfTable m_underGreen{};
    BlendIfTable m_underBlue{};
};
