// Walks round the edge of a mask's region, and turns that walk into a polygon along the pixels' edges.
#pragma once

#include <windows.h>

#include <cstdint>
#include <span>
#include <vector>

class CBandedImage;
class CBandPixelAccessor;

// One bit each, clockwise on the screen, so that turning is a rotation of the byte.
enum class EDirection : uint8_t {
    None = 0,
    Up = 1,
    UpRight = 2,
    Right = 4,
    DownRight = 8,
    Down = 16,
    DownLeft = 32,
    Left = 64,
    UpLeft = 128,
};

// TraceContour's answer for an image that is not Grey8.
inline constexpr int kContourNeedsGrey8 = 162;

// Turn by `steps` times 45 degrees: RotateLeft clockwise, RotateRight the other way.
void RotateLeft(EDirection& direction, int steps);
void RotateRight(EDirection& direction, int steps);

// Moves one pixel; a code that is no direction moves nothing.
void StepPoint(POINT& point, EDirection direction);
// Moves one pixel and answers whether the point is still inside.
bool StepInside(int height, int width, POINT& point, EDirection direction);
// Whether the neighbour is inside and not 0.
bool NeighbourSet(CBandPixelAccessor& pixels, POINT point, EDirection direction, int height, int width);

// Moves to the first set neighbour clockwise from the way back, and answers its direction, or None.
EDirection NextBoundaryPixel(POINT& point, EDirection lastMove, CBandPixelAccessor& pixels, int height, int width);

// Appends the boundary pixels of the 8-connected region of `start`, clockwise, the first again at the end.
// BadArgument for a start that is outside or 0, and when `chain` ends up with four points or fewer.
int TraceContour(const CBandedImage& image, POINT start, int height, int width, std::vector<POINT>& chain);

// Extends an outline, keeping only its corners, until it is back at its start. `first` begins it anew.
void AddOutlinePoint(std::vector<POINT>& outline, POINT point, bool first);

// The polygon round a chain of TraceContour. Pixel (x, y) has the corners (x, y) to (x + 1, y + 1).
std::vector<POINT> OutlineOfChain(std::span<const POINT> chain);
