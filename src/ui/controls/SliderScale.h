// Maps the range of a numeric field onto the track of its slider, and back.
#pragma once

enum class EEditNumScale { Linear = 0, Logarithmic = 1 };

// The value `offset` pixels along a logarithmic track of `length` pixels. Both ends must be positive.
double LogScaleValue(double min, double max, double offset, double length);

class CSliderScale {
public:
    // A logarithmic scale over a range that is not positive is linear instead.
    CSliderScale(double min, double max, EEditNumScale scale);

    // The value `offset` pixels along a track of `length` pixels, within the range.
    double ValueAt(int offset, int length) const;
    // The same without its fraction: toward zero, but not below the range.
    double WholeValueAt(int offset, int length) const;

    // Where the thumb's tip is drawn on a track from `left` to `right`. `halfThumb` is half its width.
    int ThumbPosition(double value, int left, int right, int halfThumb) const;
    // How far left of a drop button a slider with a track of `length` pixels opens, to have its thumb under a press
    // `pressX` pixels into the button; truncated toward zero.
    int GrabOffset(double value, int length, int halfThumb, int pressX) const;

private:
    double OffsetOf(double value, double length) const;

    double m_min;
    double m_max;
    bool m_logarithmic;
};
