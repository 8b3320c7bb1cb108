#include "core/image/AlphaRows.h"

void ScaleAlphaByOpacity(uint8_t* row, int count, int opacity) {
    for (int i = 0; i < count; ++i)
        row[4 * i + 3] = PremultiplySample(row[4 * i + 3], opacity);
}

void ScaleBgraByOpacity(uint8_t* row, int count, int opacity) {
    for (int i = 0; i < 4 * count; ++i)
        row[i] = PremultiplySample(row[i], opacity);
}

OpacityRow SelectOpacityRow(CPixelType type) {
    switch (type) {
        case EPixelType::Bgra8: return ScaleAlphaByOpacity;
        case EPixelType::PremulBgra8: return ScaleBgraByOpacity;
        default: return nullptr;
    }
}
