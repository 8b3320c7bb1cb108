// Blends a layer (the source) onto the underlying image (the destination) in place. Set the fields, then run it
// with ApplyRowOpToRect.
#pragma once

#include <algorithm>

#include "core/rowops/RowOpDef.h"

struct BlendIfRanges;

enum class ELayerBlendMode : int32_t {
    Normal = 0,
    Darken = 1,
    Lighten = 2,
    HueHcy = 3, // this and the next three work in the hue-chroma-luma model
    SaturationHcy = 4,
    ColorHcy = 5,
    LuminosityHcy = 6,
    Multiply = 7,
    Screen = 8,
    Dissolve = 9,
    Overlay = 10,
    HardLight = 11,
    SoftLight = 12,
    Difference = 13,
    ColorDodge = 14,
    ColorBurn = 15,
    Exclusion = 16,
    Hue = 17, // this and the next three work in the hue-lightness-saturation model
    Saturation = 18,
    Color = 19,
    Luminosity = 20,
    Behind = 21,
    LinearDodge = 22,
    LinearBurn = 23,
    Dodge = 253, // Dodge and Burn use only the layer's alpha
    Burn = 254,
};

// The levels that Dodge and Burn act on most. Any other value counts as Shadows.
enum class ETonalRange : int32_t { Flat = 0, Shadows = 1, Midtones = 2, Highlights = 3 };

class CRowOpDefLayerBlend final : public CRowOpDef {
public:
    explicit CRowOpDefLayerBlend(ELayerBlendMode mode) : CRowOpDef(ERowOpKind::LayerBlend), m_mode(mode) {}

    std::unique_ptr<CRowOpDef> Clone() const override { return CopyOf(*this); }
    void Bind(CRowOp& op, const RowDesc& row, EKernelMode mode) const override;
    // Only the generic 8-bit kernels; Bind prefers the specialised families where they apply.
    RowKernel FindKernel(EPixelType dstType, EPixelType srcType, EKernelMode mode) const override;

    // What the kernels use: m_opacity held within 0..255.
    uint8_t Opacity() const { return static_cast<uint8_t>(std::clamp(m_opacity, 0, 255)); }

    ELayerBlendMode m_mode;
    int32_t m_opacity = 255;
    const BlendIfRanges* m_blendIf = nullptr; // not owned; clones share it
    bool m_keepDstAlpha = false;
    int16_t m_dissolveStep = 1;    // noise columns per pixel
    int32_t m_dissolveOffsetX = 0; // from the destination's coordinates to the noise's
    int32_t m_dissolveOffsetY = 0;
    ETonalRange m_tonalRange = ETonalRange::Flat;
};
