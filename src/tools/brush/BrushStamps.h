// Stamps a brush at one point of an image, in place and on the calling thread.
#pragma once

#include <windows.h>

#include <cstdint>

class CBandedImage;
class CBrushAlpha;

// Called with zeros before each row of a stamp.
using BrushRowCallback = void (*)(int, int, int, int);

// `centre` is in image pixels, counted from the top-left corner; what lies outside the image is skipped.
// The images of one call are of one size. A pointer may be null, or point to an image without storage.
// All three answer 0.

// Lowers the alpha of a Bgra8 image by the brush's weight, as far as the Grey8 selection allows.
int EraseAlphaWithBrush(const CBrushAlpha& brush, POINT centre, CBandedImage& image, const CBandedImage* selection,
                        BrushRowCallback onRow = nullptr);

// Brings back the original's colour, and moves alpha towards the original's by the brush's weight.
int RestoreAlphaWithBrush(const CBrushAlpha& brush, POINT centre, CBandedImage& image, const CBandedImage& original,
                          const CBandedImage* selection, BrushRowCallback onRow = nullptr);

// Writes a value into each of two Grey8 images where the brush is solid.
int StampBrushValue(const CBrushAlpha& brush, POINT centre, CBandedImage* imageA, uint8_t valueA, CBandedImage* imageB,
                    uint8_t valueB, BrushRowCallback onRow = nullptr);
