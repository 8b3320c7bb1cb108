// The stand-in's errors, clock and string resources.
#include <windows.h>

#include <chrono>
#include <mutex>
#include <string>

#include "FailingCalls.h"

namespace {

thread_local DWORD t_lastError = NO_ERROR;

std::mutex g_failingLock;
std::string_view g_failingCall;

} // namespace

void FailNextCall(std::string_view name) {
    const std::lock_guard guard(g_failingLock);
    g_failingCall = name;
}

bool CallFails(std::string_view name) {
    const std::lock_guard guard(g_failingLock);
    if (name != g_failingCall)
        return false;
    g_failingCall = {};
    return true;
}

DWORD GetLastError() {
    return t_lastError;
}

void SetLastError(DWORD error) {
    t_lastError = error;
}

BOOL QueryPerformanceCounter(LARGE_INTEGER* ticks) {
    ticks->QuadPart = std::chrono::nanoseconds(std::chrono::steady_clock::now().time_since_epoch()).count();
    return TRUE;
}

BOOL QueryPerformanceFrequency(LARGE_INTEGER* ticksPerSecond) {
    ticksPerSecond->QuadPart = 1'000'000'000;
    return !CallFails(__func__);
}

// A native module is a text, which serves as its string 65535.
int LoadStringA(HMODULE module, UINT id, char* buffer, int size) {
    if (id != 65535)
        return 0;
    const size_t length = std::string_view(reinterpret_cast<const char*>(module)).copy(buffer, size - 1);
    buffer[length] = '\0';
    return static_cast<int>(length);
}

// Natively there is no GDI, so an owner of a GDI object never holds one.
BOOL DeleteObject(HGDIOBJ object) {
    return object != nullptr;
}
