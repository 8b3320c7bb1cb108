// The user's foreground and background strokes, as point lists and as a mark image.
#pragma once

#include <cstdint>
#include <vector>

class CBandedImage;

// The bytes of a Grey8 mark image.
enum class EMarkValue : uint8_t { Background = 0, Unknown = 128, Foreground = 255 };

constexpr uint8_t MarkByte(EMarkValue value) {
    return static_cast<uint8_t>(value);
}

// One pixel of a stroke, in image coordinates.
struct MarkPoint {
    int32_t x = 0;
    int32_t y = 0;

    constexpr bool IsSeparator() const { return x < 0; }
    constexpr bool IsInside(int width, int height) const { return x >= 0 && x < width && y >= 0 && y < height; }
    constexpr bool operator==(const MarkPoint&) const = default;
};

// Ends a stroke.
inline constexpr MarkPoint kStrokeSeparator{-1, -1};

using MarkPointList = std::vector<MarkPoint>;

// The functions below throw CErrorResult when they fail. A null list counts as empty.

// A mark image in which every pixel is Unknown.
CBandedImage MakeMarkImage(int width, int height);

// Marks one pixel for each point, the background first, so that a pixel in both lists is Foreground.
// A point right of the image is skipped; one above or below it fails with BadArgument.
void BakeMarks(CBandedImage& marks, const MarkPointList* background, const MarkPointList* foreground);

// The same, but every point outside the image is skipped.
void BakeMarksInside(CBandedImage& marks, const MarkPointList* background, const MarkPointList* foreground);
