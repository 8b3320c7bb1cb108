// The stages that are Refine Mask's own. Each takes one step of `parent`, which may be null.
// Source and destination are of one size and may be one image; an empty destination is made first.
#pragma once

#include "core/ErrorResult.h"

class CBandedImage;
class CProgressRange;

// Clears every pixel of a Grey8 mask whose window is at most half opaque: spurs and corners go, nothing is added.
CErrorRef SmoothMaskEdges(CProgressRange* parent, const CBandedImage& source, CBandedImage& destination, int window);

// Mixes a Bgra8 image, along the border of its solid part, with a copy that is blurred `passes` times.
CErrorRef FeatherMaskBorder(CProgressRange* parent, const CBandedImage& source, CBandedImage& destination, int passes);

// Steepens a Grey8 mask around 128. An exponent of 1 changes nothing; 100 is nearly a hard threshold.
CErrorRef ApplyContrastCurve(CProgressRange* parent, const CBandedImage& source, CBandedImage& destination,
                             int exponent);
