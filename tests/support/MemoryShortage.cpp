// The linker's --wrap (see tests/CMakeLists.txt) leads the allocations through here. Unlike a replaced operator new,
// that leaves AddressSanitizer its own, with which it checks every delete.
#include "support/MemoryShortage.h"

#include <windows.h>

#include <gtest/gtest.h>
#include <unwind.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <set>

#include "platform/ScopeExit.h"

namespace {

std::atomic<bool> g_short = false;
std::atomic<EShortage> g_kind = EShortage::Once;
std::atomic<int> g_allocationsLeft = 0;

// When set, a shortage waits for an allocation whose call path is not among these, and notes that path.
std::atomic<const std::set<uint64_t>*> g_triedPaths = nullptr;
std::atomic<uint64_t> g_struckPath = 0;

// The first three frames are this file's. Optimised code has few frames, and a trial under Wine is slow.
#ifdef _WIN32
constexpr int kPathFrames = 5;
#else
constexpr int kPathFrames = 7;
#endif

// A hash of the innermost return addresses.
uint64_t CallPath() {
    struct Walk {
        uint64_t hash = 0;
        int framesLeft = kPathFrames;
    } walk;
    const auto visit = [](_Unwind_Context* frame, void* state) {
        auto& [hash, framesLeft] = *static_cast<Walk*>(state);
        hash = hash * 1'000'003 + _Unwind_GetIP(frame);
        return --framesLeft > 0 ? _URC_NO_REASON : _URC_END_OF_STACK;
    };
    _Unwind_Backtrace(visit, &walk);
    return walk.hash;
}

bool AllocationFails() {
    if (!g_short)
        return false;
    if (const std::set<uint64_t>* tried = g_triedPaths; tried && !CMemoryShortage::HasStruck()) {
        const uint64_t path = CallPath();
        if (tried->contains(path))
            return false;
        g_struckPath = path;
    }
    const int left = g_allocationsLeft--;
    return g_kind == EShortage::Once ? left == 0 : left <= 0;
}

void RepeatTrial(const ShortageTrial& trial, bool distinctOnly) {
    for (const EShortage kind : {EShortage::Once, EShortage::Lasting}) {
        std::set<uint64_t> tried;
        bool struck = true;
        for (int round = 0; struck && !testing::Test::HasFailure(); ++round) {
            SCOPED_TRACE(testing::Message()
                         << (kind == EShortage::Once ? "brief" : "lasting") << " shortage " << round);
            trial.prepare();
            {
                const CScopeExit forgetPaths([] { g_triedPaths = nullptr; });
                g_triedPaths = distinctOnly ? &tried : nullptr;
                const CMemoryShortage shortage(distinctOnly ? 0 : round, kind);
                trial.work();
            }
            tried.insert(g_struckPath);
            struck = CMemoryShortage::HasStruck();
            EXPECT_TRUE(struck || round > 0) << "the work allocates nothing";
            trial.check(struck);
        }
    }
}

} // namespace

#define VELTRACE_WRAP_NEW(Name, symbol)                                                        \
    void* Real##Name(size_t) asm("__real_" symbol);                                            \
    void* Real##Name(size_t, const std::nothrow_t&) asm("__real_" symbol "RKSt9nothrow_t");    \
    void* Failing##Name(size_t) asm("__wrap_" symbol);                                         \
    void* Failing##Name(size_t, const std::nothrow_t&) asm("__wrap_" symbol "RKSt9nothrow_t"); \
    void* Failing##Name(size_t size) {                                                         \
        return AllocationFails() ? throw std::bad_alloc() : Real##Name(size);                  \
    }                                                                                          \
    void* Failing##Name(size_t size, const std::nothrow_t& tag) {                              \
        return AllocationFails() ? nullptr : Real##Name(size, tag);                            \
    }

VELTRACE_WRAP_NEW(New, "_Znw" VELTRACE_MANGLED_SIZE_T)
VELTRACE_WRAP_NEW(NewArray, "_Zna" VELTRACE_MANGLED_SIZE_T)

#ifdef _WIN32
// A call into a system library goes through a pointer.
extern decltype(&VirtualAlloc) RealVirtualAlloc asm("__real___imp_VirtualAlloc");
void* FailingVirtualAlloc(void*, SIZE_T, DWORD, DWORD);
decltype(&VirtualAlloc) g_virtualAlloc asm("__wrap___imp_VirtualAlloc") = FailingVirtualAlloc;
#else
void* RealVirtualAlloc(void*, SIZE_T, DWORD, DWORD) asm("__real_VirtualAlloc");
void* FailingVirtualAlloc(void*, SIZE_T, DWORD, DWORD) asm("__wrap_VirtualAlloc");
#endif

void* FailingVirtualAlloc(void* address, SIZE_T size, DWORD type, DWORD protection) {
    return AllocationFails() ? nullptr : RealVirtualAlloc(address, size, type, protection);
}

CMemoryShortage::CMemoryShortage(int allocationsAllowed, EShortage kind) {
    g_allocationsLeft = allocationsAllowed;
    g_kind = kind;
    g_short = true;
}

CMemoryShortage::~CMemoryShortage() {
    g_short = false;
}

bool CMemoryShortage::HasStruck() {
    return g_allocationsLeft < 0;
}

void FailEachAllocation(const ShortageTrial& trial) {
    RepeatTrial(trial, false);
}

void FailEachDistinctAllocation(const ShortageTrial& trial) {
    RepeatTrial(trial, std::getenv("VELTRACE_EVERY_ALLOCATION") == nullptr);
}
