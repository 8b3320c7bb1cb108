// A tooltip of one or more lines. It has no timing of its own: its owner prepares, shows and hides it.
#pragma once

#include <string>
#include <string_view>

#include "framework/Window.h"
#include "platform/Handles.h"

class CToolTipWnd : public CWindow {
public:
    static constexpr size_t kMaxTextLength = 511;

    // The window stays hidden until Show.
    bool Create(const CWindow& owner);

    // Keep the text, cut to kMaxTextLength, and work out the tip's place beside the pointer (screen coordinates).
    void PrepareText(POINT pointer, std::wstring_view text);
    void PrepareText(POINT pointer, UINT stringId);
    void PrepareText(POINT pointer, std::string_view ansiText);

    // On top of all windows, without being activated.
    void Show() const;
    void Hide();

    const std::wstring& PreparedText() const { return m_text; }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool OnEraseBackground(HDC dc) override;
    void OnPaint() override;

private:
    std::wstring m_text;
    UniqueFont m_font;
    RECT m_rcWindow = {}; // on the screen
    RECT m_rcText = {};   // in the client area
};
