#include "core/ops/ImageOp.h"

#include "core/Clock.h"
#include "core/image/BandedImage.h"

CErrorRef CImageOp::Apply(CBandedImage* destination, const CBandedImage* source) {
    const RECT size = destination ? RECT{0, 0, destination->Width(), destination->Height()} : RECT{};
    return Run({.destination = destination, .source = source, .rects = {size, size, size}});
}

bool CImageOp::MapRect(RectD& output, const RectD& input) const {
    output = input;
    return true;
}

double CImageOp::EstimateTime(int width, int height) const {
    constexpr double kMicrosecondsPerSecond = 1e6;
    return width * m_cost * height / (GetSpeedFactor() * kMicrosecondsPerSecond);
}
