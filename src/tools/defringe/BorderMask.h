// Finds the pixels on one side of the line where an image's lightness crosses a threshold.
#pragma once

#include "core/ErrorResult.h"
#include "core/color/Lightness.h"

class CBandedImage;
class CProgressRange;

// One byte of grey in, one byte of CIE lightness out.
class GreyToL8 final : public VUserFunctor8 {
public:
    explicit GreyToL8(const ColorSpaceDesc& space) : m_space(space) {}

    void operator()(const uint8_t* in, uint8_t* out) const override;

private:
    ColorSpaceDesc m_space;
};

// Makes the border black and everything else white; alpha is left alone. A border pixel has one of its four neighbours
// on the other side of the threshold, and is itself at or above it with `insideSide`, or below it without.
// The source is Grey8, GreyAlpha8, Bgr8 or Bgra8. The target has its type and size, or is empty and made so.
// Takes one step of `parent`, which may be null; a cancellation empties the target.
CErrorRef BuildBorderMask(CProgressRange* parent, const CBandedImage* source, CBandedImage& target, bool insideSide,
                          uint8_t threshold, const ColorSpaceDesc& space);
