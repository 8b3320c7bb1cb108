#include "core/Geometry.h"

#include <algorithm>
#include <cmath>

#include "core/Numeric.h"

namespace {

LONG RoundHalfAway(double value) {
    return static_cast<LONG>(value < 0 ? value - 0.5 : value + 0.5);
}

template <class Function>
void MapCoordinates(RECT& rect, Function map) {
    rect = {map(rect.left), map(rect.top), map(rect.right), map(rect.bottom)};
}

template <class Rect, class Predicate>
bool Intersect(Rect* out, const Rect* a, const Rect* b, Predicate meet) {
    if (a == nullptr || b == nullptr) {
        const Rect* only = a != nullptr ? a : b;
        if (out != nullptr && only != nullptr)
            *out = *only;
        return true;
    }
    const Rect common{std::max(a->left, b->left), std::max(a->top, b->top), std::min(a->right, b->right),
                      std::min(a->bottom, b->bottom)};
    const bool intersect = meet(common);
    if (out != nullptr)
        *out = intersect ? common : Rect{};
    return intersect;
}

} // namespace

RectD RectD::From(const RECT& rect) {
    return {static_cast<double>(rect.left), static_cast<double>(rect.top), static_cast<double>(rect.right),
            static_cast<double>(rect.bottom)};
}

RectD RectD::Add(const RectD& a, const RectD& b) {
    return {a.left + b.left, a.top + b.top, a.right + b.right, a.bottom + b.bottom};
}

void RectD::Set(double newLeft, double newTop, double newRight, double newBottom) {
    *this = {newLeft, newTop, newRight, newBottom};
}

void RectD::Scale(double factor) {
    ScaleXY(factor, factor);
}

void RectD::ScaleXY(double factorX, double factorY) {
    Set(left * factorX, top * factorY, right * factorX, bottom * factorY);
}

void RectD::Inflate(double dx, double dy) {
    Set(left - dx, top - dy, right + dx, bottom + dy);
}

void RectD::Offset(double dx, double dy) {
    Set(left + dx, top + dy, right + dx, bottom + dy);
}

RECT RectD::ToRect() const {
    const auto down = [](double value) { return static_cast<LONG>(std::floor(value + kTolerance)); };
    const auto up = [](double value) { return static_cast<LONG>(std::ceil(value - kTolerance)); };
    return {down(left), down(top), up(right), up(bottom)};
}

void RectD::Corners(std::span<PointD> corners) const {
    if (corners.size() < 4)
        return;
    corners[0] = {left, top};
    corners[1] = {right, top};
    corners[2] = {right, bottom};
    corners[3] = {left, bottom};
}

int RectD::Dimension() const {
    return (NearlyEqual(left, right) ? 0 : 1) + (NearlyEqual(top, bottom) ? 0 : 1);
}

bool IntersectRects(RECT* out, const RECT* a, const RECT* b) {
    return Intersect(out, a, b,
                     [](const RECT& common) { return common.left < common.right && common.top < common.bottom; });
}

bool IntersectRectsD(RectD* out, const RectD* a, const RectD* b) {
    return Intersect(out, a, b, [a, b](const RectD&) {
        return b->left <= a->right && b->right >= a->left && b->top <= a->bottom && b->bottom >= a->top;
    });
}

bool IntersectRectWithRectD(RectD* out, const RECT* a, const RectD* b) {
    if (a == nullptr)
        return IntersectRectsD(out, nullptr, b);
    const RectD converted = RectD::From(*a);
    return IntersectRectsD(out, &converted, b);
}

bool SameRectSize(const RECT& a, const RECT& b) {
    return a.right - a.left == b.right - b.left && a.bottom - a.top == b.bottom - b.top;
}

void ScaleRect(RECT& rect, double factor) {
    MapCoordinates(rect, [factor](LONG value) { return RoundHalfAway(value * factor); });
}

void ScaleRectBy(RECT& rect, int factor) {
    MapCoordinates(rect, [factor](LONG value) { return value * factor; });
}

void MulDivRect(RECT& rect, int numerator, int denominator) {
    MapCoordinates(rect, [=](LONG value) { return MulDiv(value, numerator, denominator); });
}

RECT SubRect(const RECT& rect, const RectD& fractions) {
    const double width = rect.right - rect.left;
    const double height = rect.bottom - rect.top;
    return {rect.left + RoundHalfAway(width * fractions.left), rect.top + RoundHalfAway(height * fractions.top),
            rect.left + RoundHalfAway(width * fractions.right), rect.top + RoundHalfAway(height * fractions.bottom)};
}

bool ScaleVectorToLength(PointD& out, double length, PointD vector) {
    const double norm = std::sqrt(vector.x * vector.x + vector.y * vector.y);
    if (NearlyEqual(norm, 0))
        return false;
    out = {vector.x * length / norm, vector.y * length / norm};
    return true;
}

bool VectorBetween(PointD& out, double length, PointD from, PointD to) {
    return ScaleVectorToLength(out, length, {to.x - from.x, to.y - from.y});
}

bool NormalBetween(PointD& out, double length, PointD from, PointD to) {
    out = {-(to.y - from.y), to.x - from.x};
    return ScaleVectorToLength(out, length, out);
}

bool VectorAngle(double& radians, PointD vector) {
    if (PointsEqual(vector, {}))
        return false;
    radians = std::atan2(vector.y, vector.x);
    return true;
}

bool PointsEqual(PointD a, PointD b) {
    return NearlyEqual(a.x, b.x) && NearlyEqual(a.y, b.y);
}

bool IsStraightAngle(PointD a, PointD b, PointD c) {
    PointD toA;
    PointD toC;
    if (!VectorBetween(toA, 1, b, a) || !VectorBetween(toC, 1, b, c))
        return true;
    return PointsEqual(toA, {-toC.x, -toC.y});
}

void CopyPoints(std::span<PointD> destination, std::span<const PointD> source) {
    for (size_t i = 0; i < std::min(destination.size(), source.size()); ++i)
        destination[i] = source[i];
}

void ScalePoints(std::span<PointD> points, double factor) {
    for (PointD& point : points)
        point = {point.x * factor, point.y * factor};
}

bool PointsBounds(RectD& bounds, std::span<const PointD> points) {
    if (points.empty()) {
        bounds = {};
        return false;
    }
    bounds = {points[0].x, points[0].y, points[0].x, points[0].y};
    for (const PointD& point : points) {
        bounds = {std::min(bounds.left, point.x), std::min(bounds.top, point.y), std::max(bounds.right, point.x),
                  std::max(bounds.bottom, point.y)};
    }
    return true;
}
