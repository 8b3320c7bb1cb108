#include "core/ops/RowResampler.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>

namespace {

constexpr int kTaps = 4;
constexpr int kFractionBits = 8; // of positions and of weights
constexpr int kOne = 1 << kFractionBits;

template <class Function>
int32_t WeightedSum(const CubicWeights& weights, Function valueAt) {
    return weights[0] * valueAt(0) + weights[1] * valueAt(1) + weights[2] * valueAt(2) + weights[3] * valueAt(3);
}

// The 4 x 4 pixels around a position, with that position's weights.
template <class Sample, int Channels>
struct Neighbourhood {
    static constexpr int32_t kFull = std::numeric_limits<Sample>::max();
    static constexpr int kAlpha = Channels - 1;

    const uint8_t* block;
    ptrdiff_t stride;
    const CubicWeights& columnWeights;
    const CubicWeights& rowWeights;

    static Sample Clamp(int64_t value) { return static_cast<Sample>(std::clamp<int64_t>(value, 0, kFull)); }

    int32_t At(int row, int column, int channel) const {
        Sample sample = 0;
        std::memcpy(&sample, block + row * stride + (column * Channels + channel) * sizeof(Sample), sizeof(Sample));
        return sample;
    }

    // Not clamped: the filter overshoots at edges.
    int32_t Interpolate(int channel) const {
        return WeightedSum(rowWeights, [&](int row) { return InterpolateRow(row, channel); }) >> kFractionBits;
    }

    int32_t InterpolatePremultiplied(int channel) const {
        return WeightedSum(rowWeights, [&](int row) { return PremultipliedRow(row, channel); }) >> kFractionBits;
    }

    int32_t InterpolateRow(int row, int channel) const {
        return WeightedSum(columnWeights, [&](int column) { return At(row, column, channel); }) >> kFractionBits;
    }

    int32_t PremultipliedRow(int row, int channel) const {
        if constexpr (sizeof(Sample) == 1) {
            const auto product = [&](int column) { return At(row, column, channel) * At(row, column, kAlpha); };
            return ((WeightedSum(columnWeights, product) >> kFractionBits) + kFull / 2) / kFull;
        } else {
            // Term by term, to stay within 32 bits.
            int32_t sum = 0;
            for (int column = 0; column < kTaps; ++column) {
                const uint32_t product = static_cast<uint32_t>(At(row, column, channel)) * At(row, column, kAlpha);
                sum += (columnWeights[column] * static_cast<int32_t>(product / kFull)) >> kFractionBits;
            }
            return sum;
        }
    }
};

enum class EAlpha { NoneOrPremultiplied, Straight };

template <class Sample, int Channels, EAlpha Alpha = EAlpha::NoneOrPremultiplied>
void SampleBicubic(uint8_t* destination, const uint8_t* block, int stride, const CubicWeights& columnWeights,
                   const CubicWeights& rowWeights) {
    using Pixels = Neighbourhood<Sample, Channels>;
    const Pixels pixels{block, stride, columnWeights, rowWeights};
    const int32_t alpha = Alpha == EAlpha::Straight ? pixels.Interpolate(Pixels::kAlpha) : Pixels::kFull;

    std::array<Sample, Channels> result{};
    if (alpha == Pixels::kFull) {
        for (int channel = 0; channel < Channels; ++channel)
            result[channel] = Pixels::Clamp(pixels.Interpolate(channel));
    } else if (alpha > 0) {
        for (int channel = 0; channel < Pixels::kAlpha; ++channel)
            result[channel] = Pixels::Clamp(int64_t{pixels.InterpolatePremultiplied(channel)} * Pixels::kFull / alpha);
        result[Pixels::kAlpha] = Pixels::Clamp(alpha);
    }
    std::memcpy(destination, result.data(), sizeof(result));
}

CBicubicRowResampler::Kernel KernelFor(EPixelType type) {
    using enum EPixelType;
    switch (type) {
        case Grey8: return SampleBicubic<uint8_t, 1>;
        case GreyAlpha8: return SampleBicubic<uint8_t, 2, EAlpha::Straight>;
        case Bgr8: return SampleBicubic<uint8_t, 3>;
        case Bgra8: return SampleBicubic<uint8_t, 4, EAlpha::Straight>;
        case PremulBgra8: return SampleBicubic<uint8_t, 4>;
        case Grey16: return SampleBicubic<uint16_t, 1>;
        case GreyAlpha16: return SampleBicubic<uint16_t, 2, EAlpha::Straight>;
        case Bgr16: return SampleBicubic<uint16_t, 3>;
        case Bgra16: return SampleBicubic<uint16_t, 4, EAlpha::Straight>;
        case PremulBgra16: return SampleBicubic<uint16_t, 4>;
        default: return nullptr;
    }
}

// Finds the pixels around each position: in place where one tile holds them all, else in a fetched copy.
// The last tile stays locked, since the next position is likely to fall into it too.
class CBlockReader {
public:
    struct Block {
        const uint8_t* pixels = nullptr; // null where the fill pixel stands for the result
        int stride = 0;
    };

    CBlockReader(VTiledSource& source, BorderMode mode, uint32_t fillColor)
        : m_source(source), m_width(source.Width()), m_height(source.Height()), m_mode(mode) {
        const CPixelType type = source.PixelType();
        m_copy = {type, kTaps, kTaps, m_copiedPixels.data(), static_cast<int>(type.BytesFor(kTaps))};
        if (mode == BorderMode::BorderConstant)
            type.StoreColor(m_fillPixel.data(), fillColor);
    }

    const uint8_t* FillPixel() const { return m_fillPixel.data(); }

    Block Around(SamplePosition position) {
        const int x = position.x >> kFractionBits;
        const int y = position.y >> kFractionBits;
        if (m_mode == BorderMode::BorderConstant && (x < -3 || x > m_width || y < -3 || y > m_height))
            return {};
        const RECT rect{x - 1, y - 1, x - 1 + kTaps, y - 1 + kTaps};
        if (const CTileLock* tile = TileHolding(rect))
            return {tile->PixelAt(rect.left, rect.top), tile->Buffer().stride};
        FetchBlock(m_copy, {0, 0, kTaps, kTaps}, m_source, rect.left, rect.top, m_mode, FillPixel());
        return {m_copy.pixels, m_copy.stride};
    }

private:
    static constexpr size_t kMaxPixelBytes = CPixelType(EPixelType::Bgra16).BytesFor(1);

    const CTileLock* TileHolding(const RECT& rect) {
        if (rect.left < 0 || rect.top < 0 || rect.right > m_width || rect.bottom > m_height)
            return nullptr;
        const RECT tiles = m_source.TilesCovering(rect);
        if (tiles.right - tiles.left != 1 || tiles.bottom - tiles.top != 1)
            return nullptr;
        const POINT tile{tiles.left, tiles.top};
        if (!m_tile || !m_tile->Is(tile))
            m_tile.emplace(m_source, tile);
        return &*m_tile;
    }

    VTiledSource& m_source;
    int m_width;
    int m_height;
    BorderMode m_mode;
    std::optional<CTileLock> m_tile;
    alignas(uint16_t) std::array<uint8_t, kMaxPixelBytes> m_fillPixel{};
    std::array<uint8_t, kMaxPixelBytes * kTaps * kTaps> m_copiedPixels{};
    ImageBufferDesc m_copy;
};

void ResampleRows(const ImageBufferDesc& destination, const SamplePosition* positions, CBlockReader& reader,
                  CBicubicRowResampler::Kernel kernel, int pixelBytes) {
    const auto& weights = GetCubicWeightTable();
    for (int y = 0; y < destination.height; ++y) {
        uint8_t* pixel = destination.Row(y);
        for (int x = 0; x < destination.width; ++x, pixel += pixelBytes) {
            const SamplePosition position = *positions++;
            if (const auto [block, stride] = reader.Around(position); block)
                kernel(pixel, block, stride, weights[position.x & (kOne - 1)], weights[position.y & (kOne - 1)]);
            else
                std::memcpy(pixel, reader.FillPixel(), pixelBytes);
        }
    }
}

} // namespace

CBicubicRowResampler::CBicubicRowResampler(CPixelType type, BorderMode borderMode, uint32_t fillColor)
    : CRowResampler(type, borderMode, fillColor), m_kernel(KernelFor(type)) {}

void CBicubicRowResampler::Run(const ImageBufferDesc& destination, std::span<const SamplePosition> positions,
                               VTiledSource& source) const {
    if (!m_kernel || source.PixelType() != m_pixelType ||
        std::ssize(positions) < int64_t{destination.width} * destination.height)
        return;
    CBlockReader reader(source, m_borderMode, m_fillColor);
    ResampleRows(destination, positions.data(), reader, m_kernel, m_pixelType.BitsPerPixel() / 8);
}

std::unique_ptr<CRowResampler> NewBicubicRowResampler(CPixelType type, BorderMode borderMode, uint32_t fillColor) {
    return std::make_unique<CBicubicRowResampler>(type, borderMode, fillColor);
}
