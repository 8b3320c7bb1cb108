#include "core/Clock.h"

#include <windows.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>
#include <utility>

namespace {

constexpr bool kIs32Bit = sizeof(void*) == 4;

std::atomic<ClockSource> g_clockSource = nullptr;

int64_t Ticks() {
    LARGE_INTEGER ticks{};
    QueryPerformanceCounter(&ticks);
    return ticks.QuadPart;
}

int64_t TicksPerSecond() {
    LARGE_INTEGER frequency{};
    return QueryPerformanceFrequency(&frequency) ? frequency.QuadPart : 0;
}

double SystemSeconds() {
    return static_cast<double>(Ticks()) / static_cast<double>(std::max<int64_t>(TicksPerSecond(), 1));
}

int64_t WaitUntil(int64_t ticks) {
    int64_t now = Ticks();
    while (now < ticks)
        now = Ticks();
    return now;
}

// Counts the processor's cycles over about a thousand ticks of the clock.
int64_t SampleMHz(int64_t ticksPerSecond) {
    const int64_t start = WaitUntil(Ticks() + 50);
    const uint64_t startCycles = __builtin_ia32_rdtsc();
    const int64_t ticks = WaitUntil(start + 1000) - start;
    const auto cycles = static_cast<int64_t>(__builtin_ia32_rdtsc() - startCycles);
    // Microseconds in the clock's tenths of a second; a clock slower than 10 Hz would divide by zero.
    int64_t microseconds = ticks * 100'000 / std::max<int64_t>(ticksPerSecond / 10, 1);
    if (microseconds % ticksPerSecond > ticksPerSecond / 2)
        ++microseconds;
    microseconds = std::max<int64_t>(microseconds, 1);
    return cycles / microseconds + (cycles % microseconds > microseconds / 2 ? 1 : 0);
}

} // namespace

double SecondsNow(double* storedTime) {
    const ClockSource source = g_clockSource;
    const double now = source ? source() : SystemSeconds();
    if (source)
        return storedTime ? now - std::exchange(*storedTime, now) : now;
    static const double base = now; // the real clock's first reading, with a stored time or without
    if (storedTime)
        return now - std::exchange(*storedTime, now);
    return now - base;
}

void SetClockSource(ClockSource source) {
    g_clockSource = source;
}

float GetSpeedFactor() {
    static const float factor = kIs32Bit ? MeasureProcessorMHz() : 1.0f;
    return factor;
}

// Samples until three in a row agree. The priorities are the host's, and stay as they are.
float MeasureProcessorMHz() {
    constexpr int kMostTries = 20;
    const int64_t ticksPerSecond = TicksPerSecond();
    if (ticksPerSecond <= 0)
        return 0;

    std::array<int64_t, 3> last{};
    int64_t sum = 0;
    for (int tries = 1; tries <= kMostTries; ++tries) {
        last[tries % 3] = SampleMHz(ticksPerSecond);
        sum = last[0] + last[1] + last[2];
        if (tries >= 3 && std::ranges::all_of(last, [&](int64_t mhz) { return std::abs(3 * mhz - sum) <= 3; }))
            break;
    }
    return static_cast<float>(static_cast<double>(sum % 3 == 2 ? sum + 1 : sum) / 3.0);
}

bool IsProcessorFastPathAvailable() {
    return kIs32Bit && TestMmx();
}

bool TestMmx() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("mmx") != 0;
}
