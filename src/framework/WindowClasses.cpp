#include "framework/WindowClasses.h"

#include <array>
#include <string>

#include "framework/Resources.h"

namespace {

struct PlainClass {
    UINT style;
    ATOM atom;
};

// Plain data, so that nothing here depends on the order of static destruction.
std::array<PlainClass, 8> g_classes = {};
HANDLE g_themedControls = INVALID_HANDLE_VALUE;

const wchar_t* NameOf(ATOM atom) {
    return MAKEINTRESOURCEW(atom);
}

ATOM RegisterPlainClass(UINT classStyle, WNDPROC procedure) {
    const std::wstring name = L"PlainWindow" + std::to_wstring(classStyle);
    WNDCLASSW definition = {};
    // A global class would be shared with, and could be taken from, another module in the process.
    definition.style = classStyle & ~static_cast<UINT>(CS_GLOBALCLASS);
    definition.lpfnWndProc = procedure;
    definition.hInstance = GetCodeModule();
    definition.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    definition.lpszClassName = name.c_str();
    return RegisterClassW(&definition);
}

HANDLE CreateManifestContext() {
    constexpr WORD kModuleManifest = 2;
    ACTCTXW context = {};
    context.cbSize = sizeof context;
    context.dwFlags = ACTCTX_FLAG_HMODULE_VALID | ACTCTX_FLAG_RESOURCE_NAME_VALID;
    context.hModule = GetCodeModule();
    context.lpResourceName = MAKEINTRESOURCEW(kModuleManifest);
    // Windows wants the path as well as the module.
    std::array<wchar_t, 1024> path = {};
    GetModuleFileNameW(context.hModule, path.data(), static_cast<DWORD>(path.size() - 1));
    context.lpSource = path.data();
    return CreateActCtxW(&context);
}

} // namespace

const wchar_t* GetPlainWindowClass(UINT classStyle, WNDPROC procedure) {
    for (PlainClass& entry : g_classes) {
        if (entry.atom == 0)
            entry = {classStyle, RegisterPlainClass(classStyle, procedure)};
        if (entry.style == classStyle)
            return NameOf(entry.atom);
    }
    return nullptr;
}

CThemedControlsScope::CThemedControlsScope() {
    if (g_themedControls == INVALID_HANDLE_VALUE)
        g_themedControls = CreateManifestContext();
    m_active = g_themedControls != INVALID_HANDLE_VALUE && ActivateActCtx(g_themedControls, &m_cookie);
}

CThemedControlsScope::~CThemedControlsScope() {
    if (m_active)
        DeactivateActCtx(0, m_cookie);
}

void ReleaseWindowClasses() {
    for (const PlainClass& entry : g_classes)
        if (entry.atom != 0)
            UnregisterClassW(NameOf(entry.atom), GetCodeModule());
    g_classes = {};
    if (g_themedControls != INVALID_HANDLE_VALUE) {
        ReleaseActCtx(g_themedControls);
        g_themedControls = INVALID_HANDLE_VALUE;
    }
}
