// Shrinks and grows the non-zero pixels of a mask (any image seen as Grey8) in all eight directions.
// Pixels outside the image do not count. Failures are thrown as CErrorResult.
#pragma once

class CBandedImage;
class CProgressRange;

// Clears every pixel that touches a 0, `times` times over; it costs one pass however large that is.
// With a `parent` it takes one step of it and can be cancelled.
void ContractMask(CBandedImage& mask, int times = 1, CProgressRange* parent = nullptr);

// Gives every 0 that touches another value the alpha of the Bgra8 `colorSource`, or 255 when that is null.
void ExpandMask(CBandedImage& mask, const CBandedImage* colorSource);
