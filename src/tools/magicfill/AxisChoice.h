// Finds the axis of the colour cube along which foreground and background lie furthest apart.
#pragma once

#include <span>

#include "tools/magicfill/Projection.h"

// The samples on Fisher's discriminant axis, or on their principal axis where Fisher's separates
// them badly. Each class needs at least one sample.
AxisStats ChooseAxis(std::span<const ColorSample> samples);
