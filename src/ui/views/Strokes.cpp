#include "ui/views/Strokes.h"

#include <algorithm>
#include <cstdlib>

#include "ui/views/ImageView.h"

bool HasOpenStroke(const MarkPointList& list) {
    return !list.empty() && !list.back().IsSeparator();
}

void ExtendStroke(MarkPointList& list, MarkPoint point) {
    if (!HasOpenStroke(list)) {
        list.push_back(point);
        return;
    }

    // One point for each pixel along the longer axis.
    const MarkPoint last = list.back();
    const int steps = std::max(std::abs(point.x - last.x), std::abs(point.y - last.y));
    double x = last.x;
    double y = last.y;
    for (int step = 0; step < steps; ++step) {
        x += static_cast<double>(point.x - last.x) / steps;
        y += static_cast<double>(point.y - last.y) / steps;
        list.push_back({RoundFloat(static_cast<float>(x)), RoundFloat(static_cast<float>(y))});
    }
}

void EndStroke(MarkPointList& list) {
    if (HasOpenStroke(list))
        list.push_back(kStrokeSeparator);
}

void EraseMarksWithin(MarkPointList& list, MarkPoint centre, int radius) {
    const auto isNear = [&](MarkPoint point) {
        const int64_t dx = int64_t{point.x} - centre.x;
        const int64_t dy = int64_t{point.y} - centre.y;
        return dx * dx + dy * dy <= int64_t{radius} * radius;
    };
    std::ranges::replace_if(list, isNear, kStrokeSeparator);
}

void CompactStrokes(MarkPointList& list) {
    const auto bothSeparate = [](MarkPoint a, MarkPoint b) { return a.IsSeparator() && b.IsSeparator(); };
    list.erase(std::unique(list.begin(), list.end(), bothSeparate), list.end());
    if (!list.empty() && list.front().IsSeparator())
        list.erase(list.begin());
}
