// A parent for controls under test, and the real pointer to work them with.
#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "framework/Drawing.h"
#include "ui/pictures/TestPicturesScope.h"

// Notes the codes of its controls' commands.
class CRecordingFrame : public CTestFrame {
public:
    static constexpr COLORREF kBackground = RGB(100, 160, 120);

    HWND AddItem(const wchar_t* className, UINT id, const RECT& rect, DWORD style = 0, const wchar_t* text = L"") {
        return CreateWindowW(className, text, WS_CHILD | WS_VISIBLE | style, rect.left, rect.top,
                             rect.right - rect.left, rect.bottom - rect.top, Handle(),
                             reinterpret_cast<HMENU>(UINT_PTR{id}), nullptr, nullptr);
    }
    std::vector<UINT> TakeCodes() { return std::exchange(m_codes, {}); }

    std::vector<UINT> m_codes;
    // Only this part of the background is kBackground; the rest is black.
    RECT m_painted = {0, 0, 400, 300};

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        // The window manager offers a new window the focus in its own time, which Wine passes on as a click
        // outside the client area. Taking it late would end a drag that the test has begun meanwhile.
        if (message == WM_MOUSEACTIVATE && LOWORD(lParam) != HTCLIENT)
            return MA_NOACTIVATE;
        return CTestFrame::WindowProc(message, wParam, lParam);
    }
    bool OnCommand(UINT /*id*/, UINT code) override {
        m_codes.push_back(code);
        return true;
    }
    bool OnEraseBackground(HDC dc) override {
        FillSolidRect(dc, ClientRect(), RGB(0, 0, 0));
        FillSolidRect(dc, m_painted, kBackground);
        return true;
    }
};

class ControlTest : public WindowTest {
protected:
    using Codes = std::vector<UINT>;
    static constexpr UINT kId = 100;
    static constexpr POINT kAway = {390, 290};

    ControlTest() {
        SetForegroundWindow(m_frame.Handle());
        MovePointer(m_frame, kAway);
    }

    static void MovePointer(const CWindow& window, POINT client) {
        const POINT screen = window.ToScreen(client);
        SetCursorPos(screen.x, screen.y);
        Mouse(MOUSEEVENTF_MOVE);
    }
    static void Mouse(DWORD event) {
        mouse_event(event, 0, 0, 0, 0);
        PumpMessages();
    }

    CTestPicturesScope m_module;
    CRecordingFrame m_frame;
};
