// The blend modes and composites against the formulas of W3C's "Compositing and Blending Level 1".
#include <gtest/gtest.h>

#include <cmath>

#include "blend/RowOpDefLayerBlend.h"
#include "blend/RowOpDefRowBlend.h"
#include "core/rowops/ImageRowOps.h"
#include "support/TestImages.h"

namespace {

using enum EPixelType;

// Levels from 0 to 1; b is the backdrop and s the source.
using Formula = double (*)(double b, double s);

double Multiply(double b, double s) {
    return b * s;
}
double Screen(double b, double s) {
    return b + s - b * s;
}
double Darken(double b, double s) {
    return std::min(b, s);
}
double Lighten(double b, double s) {
    return std::max(b, s);
}
double HardLight(double b, double s) {
    return s <= 0.5 ? Multiply(b, 2 * s) : Screen(b, 2 * s - 1);
}
double ColorDodge(double b, double s) {
    return b == 0 ? 0 : s == 1 ? 1 : std::min(1.0, b / (1 - s));
}
double ColorBurn(double b, double s) {
    return b == 1 ? 1 : s == 0 ? 0 : 1 - std::min(1.0, (1 - b) / s);
}
double SoftLight(double b, double s) {
    const double d = b <= 0.25 ? ((16 * b - 12) * b + 4) * b : std::sqrt(b);
    return s <= 0.5 ? b - (1 - 2 * s) * b * (1 - b) : b + (2 * s - 1) * (d - b);
}

using Color = std::array<double, 3>; // blue, green, red

double Lum(const Color& c) {
    return 0.11 * c[0] + 0.59 * c[1] + 0.3 * c[2];
}
double Sat(const Color& c) {
    return std::ranges::max(c) - std::ranges::min(c);
}

Color SetLum(Color c, double lum) {
    const double shift = lum - Lum(c);
    for (double& level : c)
        level += shift;
    const auto [low, high] = std::ranges::minmax(c);
    for (double& level : c) {
        if (low < 0)
            level = lum + (level - lum) * lum / (lum - low);
        if (high > 1)
            level = lum + (level - lum) * (1 - lum) / (high - lum);
    }
    return c;
}

Color SetSat(Color c, double sat) {
    const auto [low, high] = std::ranges::minmax(c);
    for (double& level : c)
        level = high > low ? (level - low) * sat / (high - low) : 0;
    return c;
}

int LevelsOff(int actual, double expected) {
    return std::abs(actual - static_cast<int>(std::lround(expected * 255)));
}

Bytes Blended(const CRowOpDef& definition, CPixelType type, const Bytes& below, const Bytes& above) {
    const int count = static_cast<int>(below.size()) / 4;
    CBandedImage image = ImageOfBytes(count, 1, type, below);
    EXPECT_TRUE(ApplyRowOpToRect(definition, image, ImageOfBytes(count, 1, type, above)));
    return BytesOfImage(image);
}

TEST(W3cOracle, SeparableModesAgreeOnEveryPairOfOpaqueLevels) {
    const struct {
        ELayerBlendMode mode;
        Formula formula;
        int tolerance;
        int fromBelow = 0;
    } kModes[] = {
        {ELayerBlendMode::Normal, [](double, double s) { return s; }, 0},
        {ELayerBlendMode::Darken, Darken, 0},
        {ELayerBlendMode::Lighten, Lighten, 0},
        {ELayerBlendMode::Difference, [](double b, double s) { return std::abs(b - s); }, 0},
        {ELayerBlendMode::Multiply, Multiply, 1},
        {ELayerBlendMode::Screen, Screen, 1},
        {ELayerBlendMode::Exclusion, [](double b, double s) { return b + s - 2 * b * s; }, 1},
        {ELayerBlendMode::ColorDodge, ColorDodge, 1},
        {ELayerBlendMode::ColorBurn, ColorBurn, 1},
        {ELayerBlendMode::Overlay, [](double b, double s) { return HardLight(s, b); }, 2},
        {ELayerBlendMode::HardLight, HardLight, 2},
        {ELayerBlendMode::SoftLight, SoftLight, 2, 64},
    };
    Bytes below, above;
    for (int pair = 0; pair < 256 * 256; ++pair) {
        const uint8_t b = pair / 256, s = pair % 256;
        below.insert(below.end(), {b, s, b, 255});
        above.insert(above.end(), {s, b, b, 255});
    }
    for (const auto& [mode, formula, tolerance, fromBelow] : kModes) {
        const Bytes result = Blended(CRowOpDefLayerBlend(mode), Bgra8, below, above);
        int worst = 0;
        for (size_t i = 0; i < result.size(); ++i) {
            if (below[i] >= fromBelow)
                worst =
                    std::max(worst, LevelsOff(result[i], i % 4 == 3 ? 1 : formula(below[i] / 255.0, above[i] / 255.0)));
        }
        EXPECT_LE(worst, tolerance) << "mode " << static_cast<int>(mode);
    }
}

TEST(W3cOracle, HueChromaLumaModesAgreeOnOpaqueColours) {
    const struct {
        ELayerBlendMode mode;
        Color (*formula)(Color b, Color s);
    } kModes[] = {
        {ELayerBlendMode::HueHcy, [](Color b, Color s) { return SetLum(SetSat(s, Sat(b)), Lum(b)); }},
        {ELayerBlendMode::SaturationHcy, [](Color b, Color s) { return SetLum(SetSat(b, Sat(s)), Lum(b)); }},
        {ELayerBlendMode::ColorHcy, [](Color b, Color s) { return SetLum(s, Lum(b)); }},
        {ELayerBlendMode::LuminosityHcy, [](Color b, Color s) { return SetLum(b, Lum(s)); }},
    };
    // Every pair of 125 colours, greys and the cube's corners among them.
    constexpr uint8_t kLevels[] = {0, 37, 128, 201, 255};
    Bytes below, above;
    for (int pair = 0; pair < 125 * 125; ++pair) {
        for (auto [bytes, color] : {std::pair(&below, pair / 125), std::pair(&above, pair % 125)})
            bytes->insert(bytes->end(), {kLevels[color % 5], kLevels[color / 5 % 5], kLevels[color / 25], 255});
    }
    const auto colorAt = [](const Bytes& bytes, size_t i) {
        return Color{bytes[i] / 255.0, bytes[i + 1] / 255.0, bytes[i + 2] / 255.0};
    };

    for (const auto& [mode, formula] : kModes) {
        const Bytes result = Blended(CRowOpDefLayerBlend(mode), Bgra8, below, above);
        int worst = 0;
        for (size_t i = 0; i < result.size(); i += 4) {
            const Color expected = formula(colorAt(below, i), colorAt(above, i));
            for (int c = 0; c < 3; ++c)
                worst = std::max(worst, LevelsOff(result[i + c], expected[c]));
        }
        EXPECT_LE(worst, 3) << "mode " << static_cast<int>(mode);
    }
}

TEST(W3cOracle, PremultipliedCompositesAgreeWithinOneLevel) {
    // The shares of the regions that only the source, only the backdrop, and both cover.
    const struct {
        CompositeSubMode subMode;
        double source, backdrop;
        Formula both; // null when that region stays empty
    } kModes[] = {
        {CompositeSubMode::Multiply, 1, 1, Multiply},
        {CompositeSubMode::Screen, 1, 1, Screen},
        {CompositeSubMode::Darken, 1, 1, Darken},
        {CompositeSubMode::Lighten, 1, 1, Lighten},
        {CompositeSubMode::Atop, 0, 1, [](double, double s) { return s; }},
        {CompositeSubMode::In, 0, 0, [](double, double s) { return s; }},
        {CompositeSubMode::Out, 1, 0, nullptr},
        {CompositeSubMode::Xor, 1, 1, nullptr},
    };
    // Every pair of alphas, with the highest valid level and two others.
    Bytes below = BytesOfImage(NoiseImage(256, 256, Bgra8, 1));
    Bytes above = BytesOfImage(NoiseImage(256, 256, Bgra8, 2));
    for (int pair = 0; pair < 256 * 256; ++pair) {
        for (auto [pixel, alpha] : {std::pair(&below[4 * pair], pair / 256), std::pair(&above[4 * pair], pair % 256)}) {
            pixel[0] = pixel[3] = alpha;
            pixel[1] %= alpha + 1;
            pixel[2] %= alpha + 1;
        }
    }

    for (const auto& [subMode, source, backdrop, both] : kModes) {
        const Bytes result = Blended(CRowOpDefRowBlend(subMode), PremulBgra8, below, above);
        int worst = 0;
        for (size_t i = 0; i < result.size(); ++i) {
            const double b = below[i] / 255.0, ab = below[i | 3] / 255.0;
            const double s = above[i] / 255.0, as = above[i | 3] / 255.0;
            const double shared = both && ab * as > 0 ? ab * as * both(b / ab, s / as) : 0;
            worst = std::max(worst, LevelsOff(result[i], source * s * (1 - ab) + backdrop * b * (1 - as) + shared));
        }
        EXPECT_LE(worst, 1) << "sub-mode " << static_cast<int>(subMode);
    }
}

} // namespace
