// Takes an image's alpha out as a mask and puts a mask back. Failures are thrown as CErrorResult.
#pragma once

#include "core/image/BandedImage.h"

// An independent Grey8 copy of the alpha. The image itself gets no view.
CBandedImage CopyOfAlpha(const CBandedImage& image);

// Replaces the alpha of a Bgra8 image by a Grey8 mask of its size.
void ReplaceAlpha(CBandedImage& image, const CBandedImage& mask);

// A second handle to the image's pixels that shows one channel, so that no failure can leave a view behind.
CBandedImage ChannelOf(const CBandedImage& image, EChannel channel, EViewAccess access);
