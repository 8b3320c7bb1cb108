#include "ui/controls/SliderScale.h"

#include <algorithm>
#include <cmath>

double LogScaleValue(double min, double max, double offset, double length) {
    return std::exp(std::log(min) + (std::log(max) - std::log(min)) * offset / length);
}

CSliderScale::CSliderScale(double min, double max, EEditNumScale scale)
    : m_min(min), m_max(std::max(min, max)), m_logarithmic(scale == EEditNumScale::Logarithmic && min > 0) {}

double CSliderScale::ValueAt(int offset, int length) const {
    // The ends are exact, which exp(log(x)) is not.
    if (offset <= 0)
        return m_min;
    if (offset >= length)
        return m_max;
    const double value =
        m_logarithmic ? LogScaleValue(m_min, m_max, offset, length) : offset * (m_max - m_min) / length + m_min;
    return std::clamp(value, m_min, m_max);
}

double CSliderScale::WholeValueAt(int offset, int length) const {
    const double whole = std::trunc(ValueAt(offset, length));
    return whole + (whole < m_min ? 1 : 0); // adding 0 also turns -0 into 0
}

int CSliderScale::ThumbPosition(double value, int left, int right, int halfThumb) const {
    const int exact = left + static_cast<int>(OffsetOf(value, right - left));
    if (m_logarithmic)
        return exact;
    // Pulled inward at both ends, so that the whole thumb stays on the track.
    const int position = std::min(exact + halfThumb, right);
    if (position <= (left + right) / 2)
        return position;
    return static_cast<int>(position - position * (halfThumb + 1.0) / right);
}

int CSliderScale::GrabOffset(double value, int length, int halfThumb, int pressX) const {
    if (m_max == m_min)
        return length + halfThumb - pressX;
    const double range = m_max - m_min;
    const bool lowerHalf = m_min + OffsetOf(value, range) < range / 2 + 1;
    return static_cast<int>(OffsetOf(value, length) - pressX + halfThumb - (lowerHalf ? 1 : 0));
}

double CSliderScale::OffsetOf(double value, double length) const {
    if (m_max == m_min || std::isnan(value))
        return 0;
    value = std::clamp(value, m_min, m_max);
    if (m_logarithmic)
        return (std::log(value) - std::log(m_min)) / (std::log(m_max) - std::log(m_min)) * length;
    return (value - m_min) * length / (m_max - m_min);
}
