// Owns the brush of a brush panel, with the settings for its next rebuild.
#pragma once

#include <memory>

#include "tools/brush/BrushAlpha.h"

// A rebuild that throws keeps the brush there was.
struct CBrushHolder {
    // With m_hardness and m_opacity.
    void Rebuild(int size);
    // Hard and opaque, whatever the settings.
    void RebuildHard(int size);
    // Builds a brush only when there is none.
    void Ensure(int size, int hardness, int opacity);
    void Release() { m_brush.reset(); }

    std::unique_ptr<CBrushAlpha> m_brush;
    int m_opacity = 255; // percent; more than 100 acts as 100
    int m_hardness = 100;
};
