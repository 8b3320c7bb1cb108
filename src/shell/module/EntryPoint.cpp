// What the host sees of the module: its loading, its unloading and its one export.
#include <windows.h>

#include <optional>

#include "shell/Folders.h"
#include "shell/TarnwickApp.h"

namespace {

// Made in DllMain rather than by static initialisation, where an exception would end the host.
std::optional<CTarnwickApp> g_application;

bool StartApplication() noexcept {
    try {
        return g_application.emplace(GetPluginFolder()).InitInstance();
    } catch (...) {
        return false;
    }
}

void StopApplication() noexcept {
    if (g_application)
        g_application->ExitInstance();
    g_application.reset();
}

} // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE /*module*/, DWORD reason, void* /*reserved*/) {
    if (reason == DLL_PROCESS_ATTACH)
        return StartApplication();
    if (reason == DLL_PROCESS_DETACH)
        StopApplication();
    return TRUE;
}

extern "C" __declspec(dllexport) void ENTRYPOINT(int16_t selector, FilterRecord* record, intptr_t* /*data*/,
                                                 int16_t* result) {
    g_application->DispatchSelector(selector, record, result);
}
