#include "tools/refinemask/RefineStages.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "core/ProgressRange.h"
#include "core/image/RowLock.h"
#include "tools/Pixels.h"
#include "tools/RowLoop.h"
#include "tools/filters/AlphaChannel.h"
#include "tools/filters/WindowFilters.h"

namespace {

constexpr int kHalfOpaque = 128;
constexpr int kSolidAlpha = 200;  // above this a pixel is part of the solid area
constexpr int kInsideCover = 100; // above this, the solid area's share of a window puts its centre inside
constexpr int kVisibleAlpha = 10; // above this the blur shows outside

// Checks the source, and runs `stage`, which may throw.
template <class Stage>
CErrorRef RunStage(const CBandedImage& source, EPixelType sourceType, CBandedImage& destination, Stage stage) {
    return CatchErrors([&]() -> CErrorRef {
        if (!source.IsValid() || source.ViewType() != sourceType) {
            return ECoreError::BadArgument;
        }
        if (!destination.IsValid()) {
            destination.CopyFrom(source);
        }
        if (destination.ViewType() != sourceType || !destination.HasSameSize(source)) {
            return ECoreError::BadArgument;
        }
        return stage();
    });
}

// Calls `action` with the number, the source pixels and the destination pixels of every row.
template <class Pixel, class Action>
CErrorRef TransformRows(CProgressRange* parent, const CBandedImage& source, CBandedImage& destination, Action action) {
    return ForEachRow(parent, source.Height(), [&](int y) {
        const CRowLock from(source, y);
        const CRowLock to(destination, y);
        action(y, std::span(from.Data<const Pixel>(), source.Width()), to.Data<Pixel>());
    });
}

CBandedImage BoxMeanOf(CProgressRange& progress, const CBandedImage& image, int window) {
    CBandedImage mean;
    BoxMeanFilter(&progress, image, mean, window);
    return mean;
}

// 255 where the image is solid, else 0.
CBandedImage SolidArea(const CBandedImage& image) {
    CBandedImage solid = CopyOfAlpha(image);
    for (int y = 0; y < solid.Height(); ++y) {
        for (uint8_t& value : std::span(solid.Row(y), solid.Width())) {
            value = value > kSolidAlpha ? 255 : 0;
        }
    }
    return solid;
}

CBandedImage Blurred(CProgressRange& progress, const CBandedImage& image, int passes) {
    int window = 3;
    CBandedImage blurred = image;
    if (passes > 0) {
        blurred = BoxMeanOf(progress, image, window);
    }
    for (int pass = 1; pass < passes; ++pass) {
        BoxMeanFilter(&progress, blurred, blurred, window);
    }
    return blurred;
}

// `cover` is the mean of `solid` around the pixel, so the two differ along the border only.
BgraPixel FeatherPixel(BgraPixel sharp, BgraPixel blurred, int solid, int cover) {
    if (cover <= kInsideCover) {
        return blurred.alpha > kVisibleAlpha ? blurred : sharp;
    }
    if (cover == solid) {
        return sharp;
    }
    const double weight = std::min(std::abs(cover - solid) / 255.0 * 4, 1.0);
    const auto mix = [&](uint8_t BgraPixel::*channel) {
        return static_cast<uint8_t>(blurred.*channel * weight + sharp.*channel * (1 - weight));
    };
    return {mix(&BgraPixel::blue), mix(&BgraPixel::green), mix(&BgraPixel::red), mix(&BgraPixel::alpha)};
}

std::array<uint8_t, 256> ContrastCurve(double exponent) {
    const double scale = std::pow(std::log(255.0 / kHalfOpaque), 1 - exponent);
    std::array<uint8_t, 256> curve{};
    for (int level = 1; level < 255; ++level) {
        curve[level] = static_cast<uint8_t>(std::exp(-std::pow(std::log(255.0 / level), exponent) * scale) * 255 + 0.5);
    }
    curve[255] = 255;
    return curve;
}

} // namespace

CErrorRef SmoothMaskEdges(CProgressRange* parent, const CBandedImage& source, CBandedImage& destination, int window) {
    CProgressRange progress(parent);
    progress.SetStepCount(2);
    return RunStage(source, EPixelType::Grey8, destination, [&] {
        const CBandedImage mean = BoxMeanOf(progress, source, window);
        return TransformRows<uint8_t>(&progress, source, destination, [&](int y, auto from, uint8_t* to) {
            std::transform(from.begin(), from.end(), mean.Row(y), to,
                           [](uint8_t value, uint8_t around) { return around > kHalfOpaque ? value : 0; });
        });
    });
}

CErrorRef FeatherMaskBorder(CProgressRange* parent, const CBandedImage& source, CBandedImage& destination, int passes) {
    CProgressRange progress(parent);
    progress.SetStepCount(passes + 2);
    return RunStage(source, EPixelType::Bgra8, destination, [&] {
        const CBandedImage solid = SolidArea(source);
        const CBandedImage cover = BoxMeanOf(progress, solid, 3 * passes);
        const CBandedImage blurred = Blurred(progress, source, passes);
        return TransformRows<BgraPixel>(&progress, source, destination, [&](int y, auto from, BgraPixel* to) {
            const CRowLock blurredRow(blurred, y);
            const auto* blurredPixels = blurredRow.Data<const BgraPixel>();
            const uint8_t* solidRow = solid.Row(y);
            const uint8_t* coverRow = cover.Row(y);
            for (size_t x = 0; x < from.size(); ++x) {
                to[x] = FeatherPixel(from[x], blurredPixels[x], solidRow[x], coverRow[x]);
            }
        });
    });
}

CErrorRef ApplyContrastCurve(CProgressRange* parent, const CBandedImage& source, CBandedImage& destination,
                             int exponent) {
    return RunStage(source, EPixelType::Grey8, destination, [&] {
        const std::array<uint8_t, 256> curve = ContrastCurve(exponent);
        return TransformRows<uint8_t>(parent, source, destination, [&](int /*y*/, auto from, uint8_t* to) {
            std::ranges::transform(from, to, [&](uint8_t value) { return curve[value]; });
        });
    });
}
