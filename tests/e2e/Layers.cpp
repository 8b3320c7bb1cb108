#include "e2e/Layers.h"

#include <random>

namespace {

constexpr int kPlanes = 4;
constexpr int kAlphaPlane = 3;
constexpr int kOpaque16 = 32768;

double DistanceFromCentre(POINT point, const HostLayer& layer) {
    return std::hypot(point.x * kSceneSize.cx / layer.width - kDiscCentre.x,
                      point.y * kSceneSize.cy / layer.height - kDiscCentre.y);
}

testing::AssertionResult HoldsEverywhere(const HostLayer& layer, const std::function<bool(POINT)>& holds) {
    for (LONG y = 0; y < layer.height; ++y) {
        for (LONG x = 0; x < layer.width; ++x) {
            if (!holds({x, y}))
                return testing::AssertionFailure()
                       << "not at " << x << ", " << y << ", where the alpha is " << AlphaAt(layer, {x, y});
        }
    }
    return testing::AssertionSuccess();
}

bool SamePixel(const HostLayer& a, const HostLayer& b, POINT point) {
    const size_t bytes = a.RowBytes() / a.width;
    const size_t at = point.y * a.RowBytes() + point.x * bytes;
    return std::memcmp(&a.pixels[at], &b.pixels[at], bytes) == 0;
}

} // namespace

HostLayer DiscLayer(SIZE size) {
    HostLayer layer = {.width = size.cx, .height = size.cy};
    std::minstd_rand grain;
    for (LONG y = 0; y < size.cy; ++y) {
        for (LONG x = 0; x < size.cx; ++x) {
            const bool onDisc = DistanceFromCentre({x, y}, layer) <= kDiscRadius;
            for (const int sample : onDisc ? std::array{230, 140, 30} : std::array{40, 80, 170})
                layer.pixels.push_back(static_cast<uint8_t>(sample + grain() % 6));
            layer.pixels.push_back(255);
        }
    }
    return layer;
}

HostLayer Deepened(const HostLayer& layer) {
    HostLayer deep = layer;
    deep.mode = EImageMode::plugInModeRGB48;
    deep.pixels.clear();
    std::minstd_rand lowBits;
    for (const uint8_t sample : layer.pixels) {
        const auto wide = sample == 255 ? kOpaque16 : sample * 128 + lowBits() % 128;
        deep.pixels.insert(deep.pixels.end(), {LOBYTE(wide), HIBYTE(wide)});
    }
    return deep;
}

HostLayer WithSoftSelection(HostLayer layer) {
    for (int y = 0; y < layer.height; ++y) {
        for (int x = 0; x < layer.width; ++x) {
            const bool inHole = x > layer.width / 2 && y > 0;
            layer.selection.push_back(y >= layer.height / 2 ? 128 : inHole ? 0 : 255);
        }
    }
    return layer;
}

int SampleAt(const HostLayer& layer, POINT point, int plane) {
    const size_t index = (static_cast<size_t>(point.y) * layer.width + point.x) * kPlanes + plane;
    return layer.Is16Bit() ? MAKEWORD(layer.pixels[2 * index], layer.pixels[2 * index + 1]) : layer.pixels[index];
}

int AlphaAt(const HostLayer& layer, POINT point) {
    return SampleAt(layer, point, kAlphaPlane);
}

COLORREF ColorAt(const HostLayer& layer, POINT point) {
    return RGB(SampleAt(layer, point, 0), SampleAt(layer, point, 1), SampleAt(layer, point, 2));
}

testing::AssertionResult SamePixels(const HostLayer& actual, const HostLayer& expected) {
    return HoldsEverywhere(actual, [&](POINT point) { return SamePixel(actual, expected, point); });
}

testing::AssertionResult SameWhereUnselected(const HostLayer& actual, const HostLayer& original) {
    return HoldsEverywhere(actual, [&](POINT point) {
        return original.selection.empty() || original.selection[point.y * original.width + point.x] != 0 ||
               SamePixel(actual, original, point);
    });
}

testing::AssertionResult IsDiscCutOut(const HostLayer& layer) {
    constexpr int kEdgeWidth = 4;
    const int opaque = layer.Is16Bit() ? kOpaque16 : 255;
    return HoldsEverywhere(layer, [&](POINT point) {
        const double outside = DistanceFromCentre(point, layer) - kDiscRadius;
        return std::abs(outside) <= kEdgeWidth || AlphaAt(layer, point) == (outside < 0 ? opaque : 0);
    });
}
