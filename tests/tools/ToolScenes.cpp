#include "ToolScenes.h"

#include <algorithm>
#include <cmath>
#include <random>

CBandedImage Painted(int width, int height, const std::function<BgraPixel(int x, int y)>& pixelAt) {
    CBandedImage image;
    image.MakeBgra8(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            reinterpret_cast<BgraPixel*>(image.Row(y))[x] = pixelAt(x, y);
    }
    return image;
}

CBandedImage PaintedMask(int width, int height, const std::function<int(int x, int y)>& valueAt) {
    CBandedImage mask;
    mask.MakeGrey8(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            mask.Row(y)[x] = static_cast<uint8_t>(valueAt(x, y));
    }
    return mask;
}

CBandedImage WithAlpha(const CBandedImage& image, const std::function<int(int x, int y)>& alphaAt) {
    return Painted(image.Width(), image.Height(), [&](int x, int y) {
        BgraPixel pixel = PixelAt(image, x, y);
        pixel.alpha = static_cast<uint8_t>(alphaAt(x, y));
        return pixel;
    });
}

BgraPixel PixelAt(const CBandedImage& image, int x, int y) {
    return reinterpret_cast<const BgraPixel*>(image.Row(y))[x];
}

Bytes AlphaBytes(const CBandedImage& image) {
    return BytesOfImage(
        PaintedMask(image.Width(), image.Height(), [&](int x, int y) { return PixelAt(image, x, y).alpha; }));
}

uint32_t Fingerprint(const CBandedImage& image) {
    uint32_t hash = 2166136261; // FNV-1a
    for (const uint8_t byte : BytesOfImage(image))
        hash = (hash ^ byte) * 16777619;
    return hash;
}

MarkPointList Stroke(MarkPoint from, MarkPoint to) {
    const int steps = std::max({std::abs(to.x - from.x), std::abs(to.y - from.y), 1});
    MarkPointList points;
    for (int step = 0; step <= steps; ++step)
        points.push_back({from.x + (to.x - from.x) * step / steps, from.y + (to.y - from.y) * step / steps});
    points.push_back(kStrokeSeparator);
    return points;
}

double SoftDisc::DistanceFromEdge(int x, int y) {
    return std::sqrt((x - 70) * (x - 70) + (y - 75) * (y - 75)) - 45;
}

int SoftDisc::TrueAlpha(int x, int y) {
    return static_cast<int>(std::clamp(128 - 32 * DistanceFromEdge(x, y), 0.0, 255.0));
}

CBandedImage SoftDisc::Picture() {
    std::mt19937 random(1);
    return Painted(150, 140, [&](int x, int y) {
        const int alpha = TrueAlpha(x, y);
        const auto mix = [&](int fore, int back) {
            return static_cast<uint8_t>((fore * alpha + back * (255 - alpha)) / 255 + random() % 5 - 2);
        };
        return BgraPixel{mix(kFore.blue, kBack.blue), mix(kFore.green, kBack.green), mix(kFore.red, kBack.red), 255};
    });
}
