// Layers to hand to the plug-in, and ways to look at those that come back.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include "host/HostLayer.h"

// The usual scene: an orange disc on a blue ground, both a little grainy.
constexpr SIZE kSceneSize = {240, 160};
constexpr POINT kDiscCentre = {120, 80};
constexpr int kDiscRadius = 50;
constexpr POINT kOnDisc = {120, 60};    // and on no usual stroke
constexpr POINT kOnGround = {210, 130}; // likewise

// The scene, stretched to any size.
HostLayer DiscLayer(SIZE size = kSceneSize);
// With 16-bit samples, most of which no 8-bit value stands for.
HostLayer Deepened(const HostLayer& layer);
// Selects all of the upper half but a hole on the right, and half of the lower half.
HostLayer WithSoftSelection(HostLayer layer);

// In the layer's own depth.
int SampleAt(const HostLayer& layer, POINT point, int plane);
int AlphaAt(const HostLayer& layer, POINT point);
COLORREF ColorAt(const HostLayer& layer, POINT point);

testing::AssertionResult SamePixels(const HostLayer& actual, const HostLayer& expected);
testing::AssertionResult SameWhereUnselected(const HostLayer& actual, const HostLayer& original);
// Opaque inside the disc and clear outside it, give or take a few pixels at its edge.
testing::AssertionResult IsDiscCutOut(const HostLayer& layer);
