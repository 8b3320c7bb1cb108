// Between the colours and the indices of one row's palette.
#pragma once

#include "core/color/PaletteSearch.h"
#include "core/rowops/RowPixel.h"

class CPaletteMapper {
public:
    explicit CPaletteMapper(Palette palette) : m_palette(palette) {}

    // An index beyond the palette is black.
    PixelBgr8 ColorOf(uint32_t index) const {
        const RGBQUAD entry = index < m_palette.size() ? m_palette[index] : RGBQUAD{};
        return {entry.rgbBlue, entry.rgbGreen, entry.rgbRed};
    }

    // The nearest entry, or 255 without a palette. A run of one colour costs one search.
    uint8_t IndexOf(PixelBgr8 color) {
        const uint32_t key = color.Red() << 16 | color.Green() << 8 | color.Blue();
        if (key != m_lastKey) {
            m_lastKey = key;
            m_lastIndex = static_cast<uint8_t>(LookupPaletteIndex(color.Red(), color.Green(), color.Blue(), m_palette));
        }
        return m_lastIndex;
    }

private:
    Palette m_palette;
    uint32_t m_lastKey = UINT32_MAX; // no colour
    uint8_t m_lastIndex = 0;
};
