#include "framework/WindowClasses.h"

#include <array>
#include <string>
#include <string_view>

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

// The shell library carries a manifest that asks for version 6 of the controls and for nothing else.
HANDLE CreateThemedControlsContext() {
    constexpr WORD kShellManifest = 124;
    constexpr std::wstring_view kFile = L"\\shell32.dll";
    std::array<wchar_t, MAX_PATH + kFile.size()> path = {};
    const UINT length = GetSystemDirectoryW(path.data(), MAX_PATH);
    if (length == 0 || length >= MAX_PATH) {
        return INVALID_HANDLE_VALUE;
    }
    kFile.copy(&path[length], kFile.size());

    ACTCTXW context = {};
    context.cbSize = sizeof context;
    context.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID;
    context.lpSource = path.data();
    context.lpResourceName = MAKEINTRESOURCEW(kShellManifest);
    return CreateActCtxW(&context);
}

} // namespace

const wchar_t* GetPlainWindowClass(UINT classStyle, WNDPROC procedure) {
    for (PlainClass& entry : g_classes) {
        if (entry.atom == 0) {
            entry = {classStyle, RegisterPlainClass(classStyle, procedure)};
        }
        if (entry.style == classStyle) {
            return NameOf(entry.atom);
        }
    }
    return nullptr;
}

CThemedControlsScope::CThemedControlsScope() {
    if (g_themedControls == INVALID_HANDLE_VALUE) {
        g_themedControls = CreateThemedControlsContext();
    }
    m_active = g_themedControls != INVALID_HANDLE_VALUE && ActivateActCtx(g_themedControls, &m_cookie);
}

CThemedControlsScope::~CThemedControlsScope() {
    if (m_active) {
        DeactivateActCtx(0, m_cookie);
    }
}

void ReleaseWindowClasses() {
    for (const PlainClass& entry : g_classes) {
        if (entry.atom != 0) {
            UnregisterClassW(NameOf(entry.atom), GetCodeModule());
        }
    }
    g_classes = {};
    if (g_themedControls != INVALID_HANDLE_VALUE) {
        ReleaseActCtx(g_themedControls);
        g_themedControls = INVALID_HANDLE_VALUE;
    }
}
