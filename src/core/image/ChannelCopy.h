// Copies one channel of an image into one channel of another, or of the same.
#pragma once

#include "core/image/BandedImage.h"

// Channels are positions in the stored pixel. The images have the same size and sample kind, and no view.
CErrorRef CopyChannel(CBandedImage& destination, const CBandedImage& source, int destinationChannel, int sourceChannel);
