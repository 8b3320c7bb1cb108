// The 8-connected regions of a mask, and the removal of speckles and holes that rests on them.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "core/ErrorResult.h"

class CBandedImage;
class CProgressRange;

// Splits the byte values into two classes: 0 for two bytes of one class, else 255. It is asked once for each value.
// Neighbours belong together when the answer is below the threshold; within the first row, also when it is equal.
using PixelCompareFn = std::function<int(const uint8_t* pixel, const uint8_t* neighbour)>;

// The comparison whose classes are the values below `cut` and the others.
PixelCompareFn ClassDifferenceAt(int cut);

// Each of these takes one step of `parent`, which may be null. All images are of one size.

// Numbers the regions of a Grey8 image from 0 into `labels` (width x height) and counts their pixels. Answers how
// many there are: 0 for another type, and 0 with every label -1 and no counts when cancelled.
int LabelComponents(CProgressRange* parent, const CBandedImage& image, std::span<int32_t> labels,
                    const PixelCompareFn& compare, uint8_t threshold, std::vector<int32_t>& counts);

// The equivalence table's merge: `from` and every label that stands for it come to stand for `to`. Entries 0 to
// `last` that held one of them are rewritten, so that each label keeps pointing straight at its representative.
// LabelComponents keeps its table otherwise, with the same labels as the result.
void MergeLabels(std::span<int32_t> table, int32_t from, int32_t to, int32_t last);

// Clears the pixels at or above `threshold` in every region of at most `sizeLimit` pixels that holds no
// Foreground mark. Source, destination and marks are seen as Grey8; the first two may be one image.
CErrorRef RemoveSmallRegions(CProgressRange* parent, const CBandedImage& source, CBandedImage& destination,
                             const CBandedImage& marks, const PixelCompareFn& compare, uint8_t threshold,
                             int sizeLimit);

// Likewise fills the pixels below `threshold` in small regions without a Background mark: with the alpha of
// the Bgra8 `fillSource`, or with 255 when that is null.
CErrorRef FillSmallHoles(CProgressRange* parent, const CBandedImage& source, CBandedImage& destination,
                         const CBandedImage& marks, const PixelCompareFn& compare, uint8_t threshold, int sizeLimit,
                         const CBandedImage* fillSource);
