// The photographic negative of an image.
#pragma once

#include "core/ErrorResult.h"

class CBandedImage;
class CProgressRange;

// Inverts colour and grey and keeps alpha. Indexed1 has its bits inverted, the other indexed types the
// destination's palette; premultiplied and float types are left as they are.
// The destination may be the source. An empty one is made as a copy; any other needs the source's view
// type and at least its size. A cancellation empties it.
CErrorRef InvertImage(CProgressRange* parent, const CBandedImage* source, CBandedImage* destination);
