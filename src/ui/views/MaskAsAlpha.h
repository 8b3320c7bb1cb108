// Builds an image with alpha from an image and an 8-bit mask.
#pragma once

#include <windows.h>

#include "core/SharedTables.h"
#include "core/image/BandedImage.h"

class CProgressRange;

// The destination gets the source's size and place, and is IndexedAlpha8, GreyAlpha8, Bgra8, GreyAlpha16 or
// Bgra16. Where the mask, moved by `maskOffset`, overlaps the source, a pixel takes the source's colour and the
// mask as alpha; the others are zero. Without any overlap every pixel takes its colour, and alpha 0.
//
// With `multiply`, the mask scales the source's own alpha; at 8 bits that needs the table.
//
// BadArgument, with the destination untouched, unless the source has the destination's depth and at least its
// colour samples, and the mask has 8 bits. Cancelled empties the destination.
CErrorRef ApplyMaskAsAlpha(CProgressRange* progress, const CBandedImage& source, CBandedImage& destination,
                           CPixelType destinationType, const CBandedImage* mask, const Div255Table* table,
                           bool multiply, POINT maskOffset = {});
