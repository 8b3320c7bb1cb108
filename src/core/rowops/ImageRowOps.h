// Runs row operations over images. Rectangles count from their image's top-left corner.
#pragma once

#include "core/image/BandedImage.h"

class CProgressRange;
class CRowOpDef;

// Runs the definition row by row from one rectangle into another; no rectangle means the whole image.
// False when the sizes differ, no kernel fits, memory runs out or the progress range asks to stop.
// A rectangle that leaves its image throws BadArgument before anything is written.
bool ApplyRowOpToRect(const CRowOpDef& definition, CBandedImage& destination, const CBandedImage& source,
                      const RECT* destinationRect = nullptr, const RECT* sourceRect = nullptr,
                      CProgressRange* progress = nullptr);

// The whole image stands in for a missing or empty rectangle.
RECT ImageRectOrWhole(const CBandedImage& image, const RECT* rect);
// The whole image stands in for a missing rectangle; all zero when the two do not meet.
RECT ClipRectToImage(const CBandedImage& image, const RECT* rect);
bool RectFitsImage(const CBandedImage& image, const RECT& rect);
