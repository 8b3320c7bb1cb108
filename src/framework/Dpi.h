// Lengths that were designed at 96 DPI, on the actual screen.
#pragma once

constexpr int kDesignDpi = 96;

// The system's DPI as this process sees it: 96 in a host that is not DPI-aware.
int GetScreenDpi();

// length * DPI / 96, rounded to the nearest pixel.
int ScaleForDpi(int length);
