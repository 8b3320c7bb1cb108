#include "PlainMasks.h"

#include <climits>
#include <numeric>
#include <random>

namespace plain {
namespace {

template <class Function>
Plane ForEachPixel(const Plane& like, Function valueAt) {
    Plane result(like.width, like.height);
    for (int y = 0; y < like.height; ++y) {
        for (int x = 0; x < like.width; ++x)
            result.At(x, y) = static_cast<uint8_t>(valueAt(x, y));
    }
    return result;
}

int Mirror(int position, int size) {
    return position < 0 ? -position : position >= size ? 2 * (size - 1) - position : position;
}

// The mean of the samples and the mean of their squares.
std::pair<double, double> Moments(const Plane& source, int x, int y, int window) {
    double samples = 0;
    double squares = 0;
    for (int v = y - window / 2; v <= y + window / 2; ++v) {
        double sum = 0;
        double sumOfSquares = 0;
        for (int u = x - window / 2; u <= x + window / 2; ++u) {
            const int sample = source.At(Mirror(u, source.width), Mirror(v, source.height));
            sum += sample;
            sumOfSquares += sample * sample;
        }
        samples += sum / window;
        squares += sumOfSquares / window;
    }
    return {samples / window, squares / window};
}

bool Fits(const Plane& source, int window) {
    return window / 2 < source.width && window / 2 < source.height;
}

bool HasNeighbour(const Plane& mask, int x, int y, bool set) {
    for (int v = std::max(y - 1, 0); v <= std::min(y + 1, mask.height - 1); ++v) {
        for (int u = std::max(x - 1, 0); u <= std::min(x + 1, mask.width - 1); ++u) {
            if ((mask.At(u, v) != 0) == set)
                return true;
        }
    }
    return false;
}

void Merge(std::vector<int>& table, int from, int to) {
    if (table[from] != from && table[from] != to)
        Merge(table, table[from], to);
    table[from] = to;
    std::ranges::replace(table, from, to);
}

// Per pixel, whether its region is small and unmarked.
std::vector<bool> InSmallRegion(const Plane& mask, const Plane& marks, const PixelCompareFn& compare, int threshold,
                                int limit, int protectingMark) {
    const std::vector<int32_t> labels = Labels(mask, compare, threshold);
    std::vector<int> counts(labels.size());
    for (const int label : labels)
        ++counts[label];
    for (size_t i = 0; i < labels.size(); ++i) {
        if (marks.bytes[i] == protectingMark)
            counts[labels[i]] = INT_MAX;
    }
    std::vector<bool> small;
    for (const int label : labels)
        small.push_back(counts[label] <= std::max(limit, 1));
    return small;
}

using Channels = std::array<Plane, 4>;

Plane EdgeMap(const Channels& picture) {
    const Plane blue = Deviation(picture[0], 3), green = Deviation(picture[1], 3), red = Deviation(picture[2], 3);
    const Plane lifted = ForEachPixel(blue, [&](int x, int y) {
        return int(std::sqrt(std::max({blue.At(x, y), green.At(x, y), red.At(x, y)}) / 255.0) * 255 + 0.5);
    });
    const int largest = std::ranges::max(lifted.bytes);
    return ForEachPixel(lifted,
                        [&](int x, int y) { return largest == 0 ? 0 : int(lifted.At(x, y) * 255.0 / largest); });
}

int Distance(const Channels& picture, int pixel, int seed) {
    const auto difference = [&](int channel) { return picture[channel].bytes[pixel] - picture[channel].bytes[seed]; };
    const int b = difference(0), g = difference(1), r = difference(2);
    if (b * g >= 0 && b * r >= 0 && g * r >= 0)
        return std::max({std::abs(b), std::abs(g), std::abs(r)});
    if (r * g >= 0)
        return std::abs(b) + std::max(std::abs(r), std::abs(g));
    if (r * b >= 0)
        return std::abs(g) + std::max(std::abs(b), std::abs(r));
    return std::abs(r) + std::max(std::abs(b), std::abs(g));
}

struct Growth {
    const Channels& picture;
    const Plane& edges;
    Plane& mask;
    std::vector<int> cost = std::vector<int>(mask.bytes.size(), INT_MIN + 2);
    std::vector<int> label = std::vector<int>(mask.bytes.size(), -1);

    void Pass(const MarkPointList& points, bool foreground, int floor, int factor) {
        const int width = mask.width;
        std::vector<int> queue;
        const auto accept = [&](int pixel, int seed, int distance) {
            queue.push_back(pixel);
            label[pixel] = seed;
            cost[pixel] = foreground ? -distance : distance;
            mask.bytes[pixel] = foreground ? picture[3].bytes[pixel] : 0;
        };
        for (size_t k = 0; k < points.size(); ++k) {
            if (points[k].x >= 0)
                accept(points[k].y * width + points[k].x, int(k), 0);
        }
        for (size_t head = 0; head < queue.size(); ++head) {
            const int i = queue[head], k = label[i], seed = points[k].y * width + points[k].x;
            for (const int n : {i >= width ? i - width : -1, i < width * (mask.height - 1) ? i + width : -1,
                                i % width < width - 1 ? i + 1 : -1, i % width > 0 ? i - 1 : -1}) {
                if (n < 0 || (foreground ? label[n] != -1 : label[n] == k || cost[n] >= 0))
                    continue;
                const int edge = edges.bytes[n], distance = Distance(picture, n, seed);
                const int tolerance =
                    ((256 - std::abs(edge - edges.bytes[seed])) * std::max(edge, floor) * factor) >> 12;
                if (distance <= tolerance && (foreground || distance < -cost[n]))
                    accept(n, k, distance);
            }
        }
    }
};

} // namespace

Plane PlaneOf(const CBandedImage& image, int channel) {
    const int samples = image.Type().SamplesPerPixel();
    return ForEachPixel(Plane(image.Width(), image.Height()),
                        [&](int x, int y) { return image.Row(y)[x * samples + channel]; });
}

CBandedImage ImageOf(const std::vector<Plane>& channels) {
    using enum EPixelType;
    CBandedImage image;
    image.Create(channels[0].width, channels[0].height,
                 std::array{Grey8, GreyAlpha8, Bgr8, Bgra8}[channels.size() - 1]);
    for (int y = 0; y < image.Height(); ++y) {
        uint8_t* sample = image.Row(y);
        for (int x = 0; x < image.Width(); ++x) {
            for (const Plane& channel : channels)
                *sample++ = channel.At(x, y);
        }
    }
    return image;
}

Plane RandomPlane(int width, int height, const std::vector<uint8_t>& values, unsigned seed, int grain) {
    std::mt19937 random(seed);
    const Plane noise = ForEachPixel(Plane(width, height), [&](int, int) {
        return values.empty() ? random() % 256 : values[random() % values.size()];
    });
    return ForEachPixel(noise, [&](int x, int y) { return noise.At(x / grain, y / grain); });
}

Plane Mean(const Plane& source, int window) {
    if (!Fits(source, window))
        return source;
    return ForEachPixel(source, [&](int x, int y) { return int(Moments(source, x, y, window).first + 0.5); });
}

Plane Deviation(const Plane& source, int window) {
    if (!Fits(source, window))
        return source;
    return ForEachPixel(source, [&](int x, int y) {
        const auto [mean, squares] = Moments(source, x, y, window);
        return int(std::sqrt(std::max(squares - mean * mean, 0.0)) + 0.5);
    });
}

Plane Contract(const Plane& mask) {
    return ForEachPixel(mask, [&](int x, int y) { return HasNeighbour(mask, x, y, false) ? 0 : mask.At(x, y); });
}

Plane Expand(const Plane& mask, const Plane& alphas) {
    return ForEachPixel(mask, [&](int x, int y) {
        return mask.At(x, y) == 0 && HasNeighbour(mask, x, y, true) ? alphas.At(x, y) : mask.At(x, y);
    });
}

std::vector<int32_t> Labels(const Plane& mask, const PixelCompareFn& compare, int threshold) {
    const int width = mask.width;
    std::vector<int32_t> labels(mask.bytes.size());
    std::vector<int> table = {0};
    for (int i = 1; i < int(labels.size()); ++i) {
        const int x = i % width;
        std::vector<int> connected;
        const auto look = [&](bool exists, int n) {
            if (exists && compare(&mask.bytes[i], &mask.bytes[n]) < threshold + (i < width ? 1 : 0))
                connected.push_back(table[labels[n]]);
        };
        look(x > 0, i - 1);
        look(i >= width && x > 0, i - width - 1);
        look(i >= width, i - width);
        look(i >= width && x < width - 1, i - width + 1);
        for (size_t a = 0; a < connected.size(); ++a) {
            for (size_t b = a + 1; b < connected.size(); ++b) {
                if (connected[a] != connected[b])
                    Merge(table, std::min(connected[a], connected[b]), std::max(connected[a], connected[b]));
            }
        }
        if (connected.empty())
            table.push_back(int(table.size()));
        labels[i] = connected.empty() ? table.back() : connected[0];
    }
    std::vector<int> numbers(table.size());
    for (int k = 0, count = 0; k < int(table.size()); ++k)
        numbers[k] = table[k] == k ? count++ : -1;
    for (int32_t& label : labels)
        label = numbers[table[label]];
    return labels;
}

Plane RemoveRegions(const Plane& mask, const Plane& marks, const PixelCompareFn& compare, int threshold, int limit) {
    const std::vector<bool> small = InSmallRegion(mask, marks, compare, threshold, limit, 255);
    return ForEachPixel(mask, [&](int x, int y) {
        return small[y * mask.width + x] && mask.At(x, y) >= threshold ? 0 : mask.At(x, y);
    });
}

Plane FillHoles(const Plane& mask, const Plane& marks, const PixelCompareFn& compare, int threshold, int limit,
                const Plane& alphas) {
    const std::vector<bool> small = InSmallRegion(mask, marks, compare, threshold, limit, 0);
    return ForEachPixel(mask, [&](int x, int y) {
        return small[y * mask.width + x] && mask.At(x, y) < threshold ? alphas.At(x, y) : mask.At(x, y);
    });
}

Plane MagicWand(const CBandedImage& original, const Plane& inputAlpha, const MarkPointList& background,
                const MarkPointList& foreground, Plane& marks, const WandOptions& options) {
    for (const MarkPointList* points : {&background, &foreground}) {
        for (const MarkPoint& point : *points) {
            if (point.x >= 0)
                marks.At(point.x, point.y) = points == &background ? 0 : 255;
        }
    }
    Channels picture = {PlaneOf(original, 0), PlaneOf(original, 1), PlaneOf(original, 2), PlaneOf(original, 3)};
    const Plane edges = EdgeMap(picture);
    for (int channel = 0; channel < 3 && options.textured; ++channel)
        picture[channel] = Mean(picture[channel], 7);

    Plane mask = inputAlpha;
    Growth growth{picture, edges, mask};
    const double s = options.strength;
    growth.Pass(foreground, true, int(std::min(s / 1.5, 75.0)), int(s / 1.5 * 0.009765625 * 16 + 0.5));
    growth.Pass(background, false, std::min(options.strength, 75), int(s * 0.009765625 * 16 + 0.5));

    const int everything = mask.width * mask.height;
    const auto clearClasses = [](const uint8_t* a, const uint8_t* b) { return (*a < 2) == (*b < 2) ? 0 : 255; };
    const auto opaqueClasses = [](const uint8_t* a, const uint8_t* b) { return (*a == 255) == (*b == 255) ? 0 : 255; };
    if (!foreground.empty() || options.lendsMarks)
        mask = RemoveRegions(mask, marks, clearClasses, 1, everything);
    if (options.fillHoles)
        mask = Contract(FillHoles(Expand(mask, picture[3]), marks, opaqueClasses, 1, everything, picture[3]));
    for (int i = 0; i < options.contract; ++i)
        mask = Contract(mask);
    return options.feathering > 0 ? Mean(mask, std::clamp(options.feathering, 3, 31) | 1) : mask;
}

} // namespace plain
