#include "tools/refinemask/RefineStages.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <span>

#include "core/Numeric.h"
#include "core/ProgressRange.h"
#include "core/image/RowLock.h"
#include "tools/Pixels.h"
#include "tools/RowLoop.h"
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
        if (!source.IsValid() || source.ViewType() != sourceType)
            return ECoreError::BadArgument;
        if (!destination.IsValid())
            destination.CopyFrom(source);
        if (destination.ViewType() != sourceType || !destination.HasSameSize(source))
            return ECoreError::BadArgument;
        return stage();
    });
}

// Calls `action` with the number, the source bytes and the destination bytes of every row of a mask.
template <class Action>
CErrorRef TransformRows(CProgressRange* parent, const CBandedImage& source, CBandedImage& destination, Action action) {
    return ForEachRow(parent, source.Height(), [&](int y) {
        const CRowLock from(source, y);
        const CRowLock to(destination, y);
        action(y, std::span(from.Data(), source.Width()), to.Data());
    });
}

constexpr auto Solidity = [](const BgraPixel& pixel) -> uint8_t { return pixel.alpha > kSolidAlpha ? 255 : 0; };

// `cover` is the mean solidity around the pixel, which differs from its own along the border only.
BgraPixel FeatherPixel(BgraPixel sharp, BgraPixel blurred, int cover) {
    const int solid = Solidity(sharp);
    if (cover <= kInsideCover)
        return blurred.alpha > kVisibleAlpha ? blurred : sharp;
    if (cover == solid)
        return sharp;
    const double weight = std::min(std::abs(cover - solid) / 255.0 * 4, 1.0);
    const auto mix = [&](uint8_t BgraPixel::*channel) {
        return static_cast<uint8_t>(blurred.*channel * weight + sharp.*channel * (1 - weight));
    };
    return {mix(&BgraPixel::blue), mix(&BgraPixel::green), mix(&BgraPixel::red), mix(&BgraPixel::alpha)};
}

// What feathering needs to know of some rows. It blurs them together with enough of their surroundings that the result
// is that of the whole image, at a fraction of the memory.
class CFeatherStrip {
public:
    static int RowsFor(int passes) { return std::max(64, 8 * Reach(passes)); }

    CFeatherStrip(const CBandedImage& source, int passes) : m_source(source), m_passes(passes) {}

    void Blur(CProgressRange& parent, int top) {
        m_top = top;
        m_bottom = std::min(top + RowsFor(m_passes), m_source.Height());
        ReadSurroundings();

        CProgressRange progress(&parent);
        progress.SetStepCount(m_passes + 1);
        int window = 3 * m_passes;
        BoxMeanFilter(&progress, m_cover, m_cover, window);
        window = 3;
        for (int pass = 0; pass < m_passes; ++pass)
            BoxMeanFilter(&progress, m_blurred, m_blurred, window);
    }

    // Writes the rows last blurred, if any.
    void MixInto(CBandedImage& destination) const {
        const int width = m_source.Width();
        for (int y = m_top; y < m_bottom; ++y) {
            const CRowLock from(m_source, y);
            const CRowLock to(destination, y);
            const auto* sharp = from.Data<const BgraPixel>();
            const auto* blurred = reinterpret_cast<const BgraPixel*>(m_blurred.Row(y - m_firstRowRead));
            const uint8_t* cover = m_cover.Row(y - m_firstRowRead);
            auto* mixed = to.Data<BgraPixel>();
            for (int x = 0; x < width; ++x)
                mixed[x] = FeatherPixel(sharp[x], blurred[x], cover[x]);
        }
    }

private:
    // How many rows away a pixel can have an effect, through either blur.
    static int Reach(int passes) { return std::max(3 * passes / 2, 1); }

    // Always the same number of rows, so that the two images serve for every strip.
    void ReadSurroundings() {
        const int width = m_source.Width();
        const int rows = std::min(RowsFor(m_passes) + 2 * Reach(m_passes), m_source.Height());
        if (!m_cover.IsValid()) {
            m_blurred.MakeBgra8(width, rows);
            m_cover.MakeGrey8(width, rows);
        }
        m_firstRowRead = std::clamp(m_top - Reach(m_passes), 0, m_source.Height() - rows);
        for (int row = 0; row < rows; ++row) {
            const CRowLock from(m_source, m_firstRowRead + row);
            const std::span pixels(from.Data<const BgraPixel>(), width);
            std::memcpy(m_blurred.Row(row), pixels.data(), pixels.size_bytes());
            std::ranges::transform(pixels, m_cover.Row(row), Solidity);
        }
    }

    const CBandedImage& m_source;
    int m_passes;
    int m_top = 0;
    int m_bottom = 0;
    int m_firstRowRead = 0;
    CBandedImage m_blurred;
    CBandedImage m_cover;
};

std::array<uint8_t, 256> ContrastCurve(double exponent) {
    const double scale = std::pow(std::log(255.0 / kHalfOpaque), 1 - exponent);
    std::array<uint8_t, 256> curve{};
    for (int level = 1; level < 255; ++level)
        curve[level] = static_cast<uint8_t>(UnitToByte(std::exp(-std::pow(std::log(255.0 / level), exponent) * scale)));
    curve[255] = 255;
    return curve;
}

} // namespace

CErrorRef SmoothMaskEdges(CProgressRange* parent, const CBandedImage& source, CBandedImage& destination, int window) {
    CProgressRange progress(parent);
    progress.SetStepCount(2);
    return RunStage(source, EPixelType::Grey8, destination, [&] {
        CBandedImage mean;
        BoxMeanFilter(&progress, source, mean, window);
        return TransformRows(&progress, source, destination, [&](int y, auto from, uint8_t* to) {
            std::transform(from.begin(), from.end(), mean.Row(y), to,
                           [](uint8_t value, uint8_t around) { return around > kHalfOpaque ? value : 0; });
        });
    });
}

CErrorRef FeatherMaskBorder(CProgressRange* parent, const CBandedImage& source, CBandedImage& destination, int passes) {
    CProgressRange progress(parent);
    return RunStage(source, EPixelType::Bgra8, destination, [&] {
        const int rows = CFeatherStrip::RowsFor(passes);
        const int stripCount = (source.Height() + rows - 1) / rows;
        progress.SetStepCount(stripCount);

        // The destination may be the source, so a strip is written only after the next has been read.
        std::array strips{CFeatherStrip(source, passes), CFeatherStrip(source, passes)};
        for (int index = 0; index < stripCount; ++index) {
            strips[index % 2].Blur(progress, index * rows);
            strips[(index + 1) % 2].MixInto(destination);
        }
        strips[(stripCount - 1) % 2].MixInto(destination);
        return CErrorRef();
    });
}

CErrorRef ApplyContrastCurve(CProgressRange* parent, const CBandedImage& source, CBandedImage& destination,
                             int exponent) {
    return RunStage(source, EPixelType::Grey8, destination, [&] {
        const std::array<uint8_t, 256> curve = ContrastCurve(exponent);
        return TransformRows(parent, source, destination, [&](int /*y*/, auto from, uint8_t* to) {
            std::ranges::transform(from, to, [&](uint8_t value) { return curve[value]; });
        });
    });
}
