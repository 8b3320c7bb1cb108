#include "tools/brush/BrushHolder.h"

namespace {

constexpr int kFullPercent = 100;

std::unique_ptr<CBrushAlpha> MakeBrush(int size, int hardness, int opacity) {
    auto brush = std::make_unique<CBrushAlpha>();
    brush->Build(size, hardness, opacity);
    return brush;
}

} // namespace

void CBrushHolder::Rebuild(int size) {
    m_brush = MakeBrush(size, m_hardness, m_opacity);
}

void CBrushHolder::RebuildHard(int size) {
    m_brush = MakeBrush(size, kFullPercent, kFullPercent);
}

void CBrushHolder::Ensure(int size, int hardness, int opacity) {
    if (!m_brush)
        m_brush = MakeBrush(size, hardness, opacity);
}
