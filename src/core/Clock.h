// The core's clock, and what it knows of the processor.
#pragma once

// Seconds since the first call; or, given a stored time, since that, which then becomes now.
double SecondsNow(double* storedTime = nullptr);

// Makes SecondsNow read another clock, for tests; null restores the real one.
using ClockSource = double (*)();
void SetClockSource(ClockSource source);

// Scales time estimates: 1 in the 64-bit build, the processor's MHz in the 32-bit build.
float GetSpeedFactor();
// 0 when it cannot be measured.
float MeasureProcessorMHz();

// Whether the registries' fast entries may be chosen: only in the 32-bit build.
bool IsProcessorFastPathAvailable();
bool TestMmx();
