// Rectangles, points and vectors. Right and bottom edges are exclusive. Doubles are compared
// with NearlyEqual. Transforms are in GeometryTransform.h.
#pragma once

#include <windows.h>

#include <span>

struct PointD {
    double x = 0;
    double y = 0;
};

struct RectD {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    static RectD From(const RECT& rect);

    // Coordinate by coordinate.
    static RectD Add(const RectD& a, const RectD& b);

    void Set(double newLeft, double newTop, double newRight, double newBottom);
    void Scale(double factor);
    void ScaleXY(double factorX, double factorY);
    void Inflate(double dx, double dy);
    void Offset(double dx, double dy);

    // The smallest enclosing rectangle, ignoring overshoots within the tolerance.
    RECT ToRect() const;

    // Clockwise from the top left. Writes nothing when there is no room for four.
    void Corners(std::span<PointD> corners) const;

    // 0 for a point, 1 for a line, 2 for an area.
    int Dimension() const;

    bool operator==(const RectD&) const = default;
};

// In the three intersections every argument may be null. A missing rectangle limits nothing, and without
// any, `out` is left alone. An empty intersection gives false and an all-zero `out`.
bool IntersectRects(RECT* out, const RECT* a, const RECT* b);

// Unlike integer rectangles, two that only touch intersect, in a line.
bool IntersectRectsD(RectD* out, const RectD* a, const RectD* b);
bool IntersectRectWithRectD(RectD* out, const RECT* a, const RectD* b);

bool SameRectSize(const RECT& a, const RECT& b);

// These round half away from zero.
void ScaleRect(RECT& rect, double factor);
void ScaleRectBy(RECT& rect, int factor);
void MulDivRect(RECT& rect, int numerator, int denominator);

// The part of `rect` between the given fractions of its width and height.
RECT SubRect(const RECT& rect, const RectD& fractions);

// These answer false for a vector without a length. Only NormalBetween writes `out` then, unscaled.
bool ScaleVectorToLength(PointD& out, double length, PointD vector);
bool VectorBetween(PointD& out, double length, PointD from, PointD to);
bool NormalBetween(PointD& out, double length, PointD from, PointD to);
bool VectorAngle(double& radians, PointD vector);

bool PointsEqual(PointD a, PointD b);

// Whether b lies between a and c on one line, or on one of them.
bool IsStraightAngle(PointD a, PointD b, PointD c);

// As many points as both hold.
void CopyPoints(std::span<PointD> destination, std::span<const PointD> source);
void ScalePoints(std::span<PointD> points, double factor);

// False, with all-zero bounds, when there are no points.
bool PointsBounds(RectD& bounds, std::span<const PointD> points);
