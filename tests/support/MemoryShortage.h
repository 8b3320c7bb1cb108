// Makes allocations fail on every thread: those of operator new, and the VirtualAlloc of image bands.
// It reaches the code that is linked into the test program, not a module that the program loads.
#pragma once

#include <functional>

enum class EShortage { Once, Lasting };

// One at a time, and not around assertions, which allocate when they fail.
class CMemoryShortage {
public:
    // So many allocations still succeed. Then one fails, or all do.
    explicit CMemoryShortage(int allocationsAllowed = 0, EShortage kind = EShortage::Lasting);
    CMemoryShortage(const CMemoryShortage&) = delete;
    CMemoryShortage& operator=(const CMemoryShortage&) = delete;
    ~CMemoryShortage();

    static bool HasStruck();
};

struct ShortageTrial {
    std::function<void()> prepare = [] {};
    // The only part that meets the shortage.
    std::function<void()> work;
    // `struck` is false when the work has got all that it asked for.
    std::function<void(bool struck)> check;
};

// Repeats the trial with the shortage starting at each of the work's allocations in turn, and at last after them.
// It does so for both kinds of shortage, and stops when the test has failed.
void FailEachAllocation(const ShortageTrial& trial);

// For trials that are slow or allocate in long loops: of the allocations that are reached by the same innermost
// calls, only the first starts a shortage. With VELTRACE_EVERY_ALLOCATION in the environment, all of them do.
void FailEachDistinctAllocation(const ShortageTrial& trial);
