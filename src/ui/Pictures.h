// The pictures of the user interface: PNG resources of the language module, as core images.
#pragma once

#include "core/image/BandedImage.h"

struct DecodedPicture;

// Makes the image a Bgra8, GreyAlpha8, Bgr8 or Grey8 copy of the picture, whichever its file held.
void ImageFromPicture(const DecodedPicture& picture, CBandedImage& image);

// ResourceMissing when the resource module has no "PNG" resource with the id. The image then stays
// as it was, as it does, without an error, for a resource that cannot be decoded.
ECoreError LoadPngResource(UINT id, CBandedImage& image);

// The same at the size that the picture has on a screen of that DPI. Above 96 DPI it is made from
// the resource's twin of twice the size, of the type "PNG2X", when there is one.
ECoreError LoadPngResourceForDpi(UINT id, int dpi, CBandedImage& image);
