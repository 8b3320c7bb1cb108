// What Dodge and Burn at full strength make of each level, within a tonal range.
#pragma once

#include <array>
#include <cstdint>

#include "blend/RowOpDefLayerBlend.h"

using TonalCurve = std::array<uint8_t, 256>;

// Any range other than Midtones and Highlights gives the curve of Shadows.
const TonalCurve& DodgeCurve(ETonalRange range);
const TonalCurve& BurnCurve(ETonalRange range);
