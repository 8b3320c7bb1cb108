// Refine Mask's run: its stages in their fixed order.
#pragma once

#include "core/ErrorResult.h"

class CBandedImage;
class CProgressRange;

// In the order of the stages. 0 skips a stage.
struct RefineOptions {
    int removeSpeckle = 0; // 0 to 100
    int fillHoles = 0;     // 0 to 100
    int smoothing = 0;     // 0 to 10
    int contract = 0;      // pixels
    int feathering = 0;    // passes of a 3 x 3 blur
    int contrast = 0;      // the exponent of the curve
};

// Refines the input's alpha into `output`, which starts as a copy of the input. Foreground marks protect regions
// and background marks holes; without a mark image neither is touched. Holes take the original's alpha.
CErrorRef RefineMaskAlpha(CProgressRange* parent, const CBandedImage& input, CBandedImage& output,
                          const CBandedImage& original, const CBandedImage& marks, const RefineOptions& options);
