#include "framework/Resources.h"

namespace {

HINSTANCE g_resourceModule = nullptr;

} // namespace

HINSTANCE GetCodeModule() {
    HMODULE module = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<const wchar_t*>(&g_resourceModule), &module);
    return module;
}

HINSTANCE GetResourceModule() {
    return g_resourceModule ? g_resourceModule : GetCodeModule();
}

void SetResourceModule(HINSTANCE module) {
    g_resourceModule = module;
}

std::wstring LoadResourceString(UINT id) {
    // With a buffer size of 0 the system points at the resource itself, which is not terminated.
    const wchar_t* text = nullptr;
    const int length = LoadStringW(GetResourceModule(), id, reinterpret_cast<wchar_t*>(&text), 0);
    return length > 0 ? std::wstring(text, static_cast<size_t>(length)) : std::wstring();
}

HCURSOR LoadResourceCursor(UINT id) {
    return LoadCursorW(GetResourceModule(), MAKEINTRESOURCEW(id));
}

HICON LoadResourceIcon(UINT id, int side) {
    return static_cast<HICON>(LoadImageW(GetResourceModule(), MAKEINTRESOURCEW(id), IMAGE_ICON, side, side, LR_SHARED));
}
