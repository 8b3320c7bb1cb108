// The soft curve that turns a colour's place on the axis into alpha.
#pragma once

#include <cstdint>

#include "tools/magicfill/Projection.h"

struct CurveThresholds {
    // The bins between which alpha changes. Thresholds that meet or cross give a hard step at the upper.
    double lowerBin = 0;
    double upperBin = 0;
    // Where the curve passes one half: 0 at the background's threshold, 1 at the foreground's.
    double crossing = 0.5;
    bool foregroundIsLower = false;
};

CurveThresholds FindThresholds(const AxisStats& stats);

// The alpha of every bin. An exponent of 1 is the softest curve, 5 the steepest.
BinTable<uint8_t> BuildAlphaTable(const CurveThresholds& thresholds, double exponent);
