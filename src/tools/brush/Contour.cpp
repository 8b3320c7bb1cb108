#include "tools/brush/Contour.h"

#include <algorithm>
#include <array>
#include <bit>

#include "core/image/BandPixelAccessor.h"

namespace {

constexpr int kDirectionCount = 8;
constexpr int kHalfTurn = kDirectionCount / 2;
constexpr size_t kShortestChain = 5;

// In the order of EDirection's bits.
constexpr std::array<POINT, kDirectionCount> kSteps{
    {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}}};

// A pixel's corners, clockwise from the top left.
constexpr int kCornerCount = 4;
constexpr std::array<POINT, kCornerCount> kCorners{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};

bool SamePoint(POINT a, POINT b) {
    return a.x == b.x && a.y == b.y;
}

bool IsInside(POINT point, int height, int width) {
    return point.x >= 0 && point.x < width && point.y >= 0 && point.y < height;
}

POINT CornerOf(POINT pixel, int corner) {
    return {pixel.x + kCorners[corner].x, pixel.y + kCorners[corner].y};
}

// The index in kSteps of the move between two neighbours.
int MoveBetween(POINT from, POINT to) {
    const POINT move{to.x - from.x, to.y - from.y};
    return static_cast<int>(std::ranges::find_if(kSteps, [move](POINT step) { return SamePoint(step, move); }) -
                            kSteps.begin());
}

} // namespace

void RotateLeft(EDirection& direction, int steps) {
    direction = static_cast<EDirection>(std::rotl(static_cast<uint8_t>(direction), steps));
}

void RotateRight(EDirection& direction, int steps) {
    direction = static_cast<EDirection>(std::rotr(static_cast<uint8_t>(direction), steps));
}

void StepPoint(POINT& point, EDirection direction) {
    const auto code = static_cast<uint8_t>(direction);
    if (std::has_single_bit(code)) {
        const POINT step = kSteps[std::countr_zero(code)];
        point = {point.x + step.x, point.y + step.y};
    }
}

bool StepInside(int height, int width, POINT& point, EDirection direction) {
    StepPoint(point, direction);
    return IsInside(point, height, width);
}

bool NeighbourSet(CBandPixelAccessor& pixels, POINT point, EDirection direction, int height, int width) {
    return StepInside(height, width, point, direction) && *pixels.PixelAddress(point.x, point.y) != 0;
}

EDirection NextBoundaryPixel(POINT& point, EDirection lastMove, CBandPixelAccessor& pixels, int height, int width) {
    EDirection direction = lastMove;
    RotateLeft(direction, kHalfTurn);
    for (int turn = 0; turn < kDirectionCount; ++turn) {
        RotateLeft(direction, 1);
        if (NeighbourSet(pixels, point, direction, height, width)) {
            StepPoint(point, direction);
            return direction;
        }
    }
    return EDirection::None;
}

int TraceContour(const CBandedImage& image, POINT start, int height, int width, std::vector<POINT>& chain) {
    constexpr auto kBadArgument = static_cast<int>(ECoreError::BadArgument);
    if (image.ViewType() != EPixelType::Grey8)
        return kContourNeedsGrey8;
    CBandPixelAccessor pixels;
    pixels.Attach(image);
    if (!IsInside(start, height, width) || *pixels.PixelAddress(start.x, start.y) == 0)
        return kBadArgument;

    POINT point = start;
    while (NeighbourSet(pixels, point, EDirection::Up, height, width))
        StepPoint(point, EDirection::Up);
    const EDirection firstMove = NextBoundaryPixel(point, EDirection::DownRight, pixels, height, width);
    const POINT first = point;
    chain.push_back(first);

    // There is always the way back, so a walk that has begun never sticks.
    if (EDirection move = firstMove; move != EDirection::None)
        do {
            move = NextBoundaryPixel(point, move, pixels, height, width);
            chain.push_back(point);
        } while (!SamePoint(point, first) || move != firstMove);
    return chain.size() >= kShortestChain ? 0 : kBadArgument;
}

void AddOutlinePoint(std::vector<POINT>& outline, POINT point, bool first) {
    if (first)
        outline.clear();
    if (outline.size() < 2) {
        outline.push_back(point);
        return;
    }

    POINT& last = outline.back();
    if (SamePoint(last, outline.front()))
        return;
    const POINT before = outline[outline.size() - 2];
    if ((before.x == last.x && last.x == point.x) || (before.y == last.y && last.y == point.y))
        last = point;
    else
        outline.push_back(point);
}

// Goes clockwise round each pixel to the corner that it shares with the next, then along one side of that.
std::vector<POINT> OutlineOfChain(std::span<const POINT> chain) {
    std::vector<POINT> outline;
    if (chain.empty())
        return outline;
    int corner = 0;
    AddOutlinePoint(outline, CornerOf(chain.front(), corner), true);
    for (size_t i = 1; i < chain.size(); ++i) {
        const int move = MoveBetween(chain[i - 1], chain[i]);
        const int sharedCorner = (move + 1) / 2 % kCornerCount;
        while (corner != sharedCorner) {
            corner = (corner + 1) % kCornerCount;
            AddOutlinePoint(outline, CornerOf(chain[i - 1], corner), false);
        }
        corner = move / 2 % kCornerCount;
        AddOutlinePoint(outline, CornerOf(chain[i], corner), false);
    }
    return outline;
}
