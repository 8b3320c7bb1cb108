// What the view must show, worked out for one pixel at a time in the plainest way.
#pragma once

#include <algorithm>

#include "core/SharedTables.h"
#include "ui/views/DisplayComposition.h"

// The colour at a point of the zoomed picture, which is Grey8, Bgr8 or Bgra8 without a view.
inline COLORREF ExpectedDisplayColor(const CBandedImage& picture, double zoom, const DisplayLook& look, int x, int y) {
    const auto fixedZoom = static_cast<int64_t>(zoom * 10000);
    const int64_t column = std::min<int64_t>(x * 10000LL / fixedZoom, picture.Width() - 1);
    const auto row = static_cast<int>(std::min<int64_t>(y * 10000LL / fixedZoom, picture.Height() - 1));
    const auto pixelOf = [&](const CBandedImage& image) {
        return image.Row(row) + column * image.Type().SamplesPerPixel();
    };

    COLORREF color = (x / look.checkerSize + y / look.checkerSize) % 2 == 0 ? look.checkerColor2 : look.checkerColor1;
    const auto mixIn = [&color](COLORREF other, int weight) {
        const auto mix = [weight](int from, int to) {
            const Div255Table& table = GetDiv255Table();
            return to > from ? from + table[(to - from) * weight] : to + table[(from - to) * (255 - weight)];
        };
        color = RGB(mix(GetRValue(color), GetRValue(other)), mix(GetGValue(color), GetGValue(other)),
                    mix(GetBValue(color), GetBValue(other)));
    };
    const auto tint = [&](uint32_t other, uint32_t amount) {
        const uint32_t product = amount * (other >> 24);
        mixIn(other, static_cast<int>((product + (product >> 8) + 128) >> 8));
    };

    const uint8_t* pixel = pixelOf(picture);
    mixIn(picture.Type().IsGrey() ? RGB(pixel[0], pixel[0], pixel[0]) : RGB(pixel[2], pixel[1], pixel[0]),
          picture.Type().HasAlpha() ? pixel[3] : 255);
    if (look.overlay && look.overlay->Type() == EPixelType::Bgr8)
        mixIn(look.overlayColor, static_cast<int>(look.overlayColor >> 24));
    else if (look.overlay)
        tint(look.overlayColor, pixelOf(*look.overlay)[look.overlay->Type().SamplesPerPixel() - 1]);
    if (look.selection)
        tint(look.selectionColor, 255 - *pixelOf(*look.selection));
    return color;
}
