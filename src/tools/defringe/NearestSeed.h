// Spreads the colours of some seed pixels over a whole image, by a vector distance transform.
#pragma once

#include <cstdint>

class CBandedImage;
class CProgressRange;

// The seeds are the pixels of the Grey8 `seeds` at or above `threshold`; `colorSource` is Bgra8 and of the same size,
// at most 32767 pixels a side. Makes `colors` (Bgr8), the colour of every pixel's nearest seed, and `distances`
// (Bgra8, each pixel an int32), the squared distance to it. A few pixels get a seed that is not quite the nearest.
// Takes one step of `parent`, which may be null. Answers 0 or an ECoreError.
int NearestSeedTransform(CBandedImage& distances, CBandedImage& colors, const CBandedImage& seeds,
                         const CBandedImage& colorSource, uint8_t threshold, CProgressRange* parent = nullptr);
