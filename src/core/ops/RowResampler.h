// Resampling a tiled image at arbitrary positions.
#pragma once

#include <memory>
#include <span>

#include "core/ops/FetchBlock.h"
#include "core/ops/ResampleWeights.h"

// In 1/256 of a source pixel: (256 k, 256 m) is exactly the pixel (k, m).
struct SamplePosition {
    int32_t x = 0;
    int32_t y = 0;
};

class CRowResampler {
public:
    virtual ~CRowResampler() = default;

    // The destination has the source's pixel type, and a position for each of its pixels, row by row.
    // Does nothing with too few positions, or on a source of another type than the resampler's.
    virtual void Run(const ImageBufferDesc& destination, std::span<const SamplePosition> positions,
                     VTiledSource& source) const = 0;

protected:
    CRowResampler(CPixelType type, BorderMode borderMode, uint32_t fillColor)
        : m_pixelType(type), m_borderMode(borderMode), m_fillColor(fillColor) {}

    CPixelType m_pixelType;
    BorderMode m_borderMode;
    uint32_t m_fillColor; // 0xAABBGGRR
};

// For the grey and colour types of 8 and 16 bits; it does nothing for others. Straight alpha weights the colours.
class CBicubicRowResampler final : public CRowResampler {
public:
    // Interpolates one pixel from the 4 x 4 pixels at `block`.
    using Kernel = void (*)(uint8_t* destination, const uint8_t* block, int stride, const CubicWeights& columnWeights,
                            const CubicWeights& rowWeights);

    CBicubicRowResampler(CPixelType type, BorderMode borderMode, uint32_t fillColor);

    void Run(const ImageBufferDesc& destination, std::span<const SamplePosition> positions,
             VTiledSource& source) const override;

private:
    Kernel m_kernel;
};

std::unique_ptr<CRowResampler> NewBicubicRowResampler(CPixelType type, BorderMode borderMode, uint32_t fillColor);
