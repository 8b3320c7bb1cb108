// The row converters behind an image's type views and channel views.
#pragma once

#include <array>

#include "core/image/BandedImage.h"

struct ViewConversion {
    CPixelType storage;
    CPixelType view;
    RowViewConverter read;
    RowViewConverter write; // null for a view that can only be read
    EChannel channel = EChannel::NoChannel;
};

// Null when there is no such view.
const ViewConversion* FindTypeView(CPixelType storage, CPixelType view);
const ViewConversion* FindChannelView(CPixelType storage, EChannel channel);

// [alpha][colour] = min(255, (255 * colour + alpha / 2) / alpha), and 0 at alpha 0.
const std::array<std::array<uint8_t, 256>, 256>& RoundedUnpremultiplyTable();

// Pixels of Samples bytes, the last of them alpha (Samples is 2 or 4). The rows may be the same.
template <int Samples>
void PremultiplyPixels(uint8_t* destination, const uint8_t* source, int count);
template <int Samples>
void UnpremultiplyPixels(uint8_t* destination, const uint8_t* source, int count); // by the rounded table
