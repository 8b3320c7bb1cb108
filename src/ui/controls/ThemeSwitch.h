// Whether a family of controls is drawn in the system's visual style, and the drawing of its parts.
#pragma once

#include <windows.h>

class CThemeSwitch {
public:
    constexpr CThemeSwitch(const wchar_t* themeClass, bool on) : m_themeClass(themeClass), m_on(on) {}

    // Loads nothing, so that controls can be constructed under the loader lock.
    void Enable(bool on) { m_on = on; }
    // Switched on, and the system has its theme library.
    bool IsOn() const;

    // False when the switch is off or no visual style is active: the caller then draws the classic look.
    bool DrawPart(HDC dc, int part, int state, const RECT& rect) const;

private:
    const wchar_t* m_themeClass;
    bool m_on;
};
