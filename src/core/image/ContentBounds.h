// The bounding box of what a mask holds.
#pragma once

#include "core/image/BandedImage.h"

// The rectangle around the pixels, read as Grey8, that are not black (or not white). Without such
// pixels it is (width - 1, height - 1, 1, 1): empty, unless the image is a single pixel.
RECT FindContentBounds(CBandedImage image, bool whiteBackground);
