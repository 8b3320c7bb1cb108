#include "tools/brush/BrushAlpha.h"

#include <algorithm>
#include <cmath>

#include "tools/brush/Contour.h"

namespace {

constexpr int kFullHardness = 100;
constexpr double kSmallestRadius = 0.005;

// A disc of even weight, and beyond it a Gaussian that is ramped down to 0 once it is faint.
class CBrushProfile {
public:
    CBrushProfile(int size, int hardness, int level)
        : m_hardness(hardness),
          m_level(level),
          m_radius(std::max(size * 0.5, kSmallestRadius)),
          m_core(m_radius / 100 * hardness),
          m_sigma((m_radius - m_core) * 0.5),
          m_perSigma(m_sigma > 0.0001 ? 1 / m_sigma : 10000),
          m_peak(m_core < 0.499 && hardness < kFullHardness ? MeanOverCentrePixel() : level) {}

    // The side of a square that holds the profile.
    int Side() const { return static_cast<int>(std::ceil((1.5 * m_sigma + m_radius) * 2 - 0.0001)); }

    uint8_t WeightAt(double dx, double dy) const {
        const double squaredDistance = dx * dx + dy * dy;
        if (squaredDistance <= m_core * m_core)
            return static_cast<uint8_t>(m_peak);
        if (m_hardness == kFullHardness)
            return 0;
        const double distance = std::sqrt(squaredDistance);
        const double x = std::abs(dx) * (distance - m_core) / distance * m_perSigma;
        const double y = std::abs(dy) * (distance - m_core) / distance * m_perSigma;
        const double weight = FadeOut(m_level * std::exp(-0.5 * (x * x + y * y)));
        return static_cast<uint8_t>(std::clamp(weight + 0.4999, 0.0, 255.0));
    }

private:
    double FadeOut(double weight) const {
        const double low = m_level * 0.002;
        const double high = m_level * 0.02;
        if (weight <= low)
            return 0;
        return weight < high ? high - (high - weight) * (high / (high - low)) : weight;
    }

    // For a core that is smaller than a pixel.
    int MeanOverCentrePixel() const {
        constexpr int kSamples = 20;
        const double step = std::min(0.5 - (0.5 - m_radius) * m_hardness / 100, 0.5) / kSamples;
        const int samplesInCore = static_cast<int>(m_core / step);
        double sum = samplesInCore * m_level;
        for (int sample = samplesInCore + 1; sample <= kSamples; ++sample) {
            const double beyondCore = (sample * step - m_core) * m_perSigma;
            sum += m_level * std::exp(-(beyondCore * beyondCore));
        }
        return static_cast<int>(sum / kSamples + 0.4999);
    }

    int m_hardness;
    double m_level;
    double m_radius;
    double m_core;
    double m_sigma;
    double m_perSigma;
    int m_peak;
};

// In reading order; outside the mask when it is all 0.
POINT FirstSetPixel(const CBandedImage& mask) {
    for (int y = 0; y < mask.Height(); ++y) {
        for (int x = 0; x < mask.Width(); ++x) {
            if (mask.Row(y)[x] != 0)
                return {x, y};
        }
    }
    return {-1, -1};
}

} // namespace

void CBrushAlpha::Build(int size, int hardness, int opacity) {
    // In single precision, 50 percent is exactly 127.5 and so rounds up.
    const auto level = static_cast<int>(std::lround(static_cast<float>(std::min(opacity, 100)) * 2.55F));
    BuildMask(size, hardness, level, true);
    BuildOutline();
}

bool CBrushAlpha::BuildMask(int size, int hardness, int level, bool oddSide) {
    const CBrushProfile profile(size, hardness, level);
    int side = profile.Side();
    if ((side % 2 != 0) != oddSide)
        ++side;
    if (side < 1) {
        m_mask.Clear();
        return false;
    }

    m_mask.Create(side, side, EPixelType::Grey8);
    const double centre = (side - 1) * 0.5;
    for (int y = 0; y < (side + 1) / 2; ++y) {
        uint8_t* row = m_mask.Row(y);
        for (int x = 0; x < (side + 1) / 2; ++x)
            row[x] = row[side - 1 - x] = profile.WeightAt(centre - x, centre - y);
        if (y != side - 1 - y)
            std::copy_n(row, side, m_mask.Row(side - 1 - y));
    }
    m_size = side;
    return true;
}

void CBrushAlpha::BuildOutline() {
    // A chain that is too short to count as a contour still makes the best outline there is.
    std::vector<POINT> chain;
    TraceContour(m_mask, FirstSetPixel(m_mask), m_size, m_size, chain);
    m_outline = OutlineOfChain(chain);
}

RECT CBrushAlpha::StampRect(POINT centre) const {
    const POINT corner{centre.x - m_size / 2, centre.y - m_size / 2};
    return {corner.x, corner.y, corner.x + m_size, corner.y + m_size};
}
