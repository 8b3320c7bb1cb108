#include "ui/controls/ThemeSwitch.h"

#include <uxtheme.h>

#include "platform/FindExport.h"

namespace {

// Never freed: a module may not free libraries while it is being unloaded.
struct ThemeLibrary {
    HMODULE module = LoadLibraryExW(L"UxTheme.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    decltype(OpenThemeData)* open = FindExport<decltype(OpenThemeData)>(module, "OpenThemeData");
    decltype(DrawThemeBackground)* draw = FindExport<decltype(DrawThemeBackground)>(module, "DrawThemeBackground");
    decltype(CloseThemeData)* close = FindExport<decltype(CloseThemeData)>(module, "CloseThemeData");
};

const ThemeLibrary& Library() {
    static const ThemeLibrary library;
    return library;
}

} // namespace

bool CThemeSwitch::IsOn() const {
    return m_on && Library().open && Library().draw && Library().close;
}

bool CThemeSwitch::DrawPart(HDC dc, int part, int state, const RECT& rect) const {
    const HTHEME theme = IsOn() ? Library().open(nullptr, m_themeClass) : nullptr;
    if (!theme)
        return false;
    Library().draw(theme, dc, part, state, &rect, nullptr);
    Library().close(theme);
    return true;
}
