#include "core/ops/ImageOp.h"

#include "core/Clock.h"

CErrorRef CImageOp::Apply(CBandedImage* destination, const CBandedImage* source) {
    return Run({.destination = destination, .source = source});
}

bool CImageOp::MapRect(RectD& output, const RectD& input) const {
    output = input;
    return true;
}

double CImageOp::EstimateTime(int width, int height) const {
    constexpr double kMicrosecondsPerSecond = 1e6;
    return width * m_cost * height / (GetSpeedFactor() * kMicrosecondsPerSecond);
}
