// Helpers for tests that open windows.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/Window.h"
#include "platform/Handles.h"

// Dispatches what is waiting in this thread's queue.
void PumpMessages();
// Dispatches messages until the condition holds. False when it still does not after a generous time.
[[nodiscard]] bool PumpUntil(const std::function<bool()>& condition);

// Has xdotool give the X server input, such as "mousemove 10 20". Input that the X server gives overrules
// SetCursorPos and SendInput. It waits until the X server has the input: wait for what the input does.
void Xdotool(const std::string& arguments);

// Whether one of our picture buttons' tooltip windows is on the screen.
bool IsATipShown();

// Runs an action from the next message loop of this thread, such as that of a modal dialog or a message
// box which the test is about to open, as soon as `ready` holds.
class CDeferredAction : public CWindow {
public:
    explicit CDeferredAction(std::function<void()> action, std::function<bool()> ready = nullptr);

protected:
    void OnTimer(UINT_PTR id) override;

private:
    std::function<void()> m_action;
    std::function<bool()> m_ready;
};

struct WindowPixels {
    COLORREF At(int x, int y) const { return colors.at(static_cast<size_t>(y) * size.cx + x); }
    bool operator==(const WindowPixels& other) const { return colors == other.colors; }

    SIZE size = {};
    std::vector<COLORREF> colors;
};

// The client area as it is on the screen, after painting what is invalid. The window must be visible.
WindowPixels CaptureWindow(HWND window);

// The process's pens, brushes, fonts, bitmaps, regions and contexts.
int CountGdiObjects();
// How many more there are after that many rounds. A few rounds before them fill the system's caches.
int GdiObjectsLeakedBy(int rounds, const std::function<void(int round)>& action);

// Makes the built English language module the resource module for a scope.
class CLanguageModuleScope {
public:
    CLanguageModuleScope();
    // Another module in its place.
    explicit CLanguageModuleScope(const char* path);
    CLanguageModuleScope(const CLanguageModuleScope&) = delete;
    CLanguageModuleScope& operator=(const CLanguageModuleScope&) = delete;
    ~CLanguageModuleScope();

private:
    UniqueModule m_module;
};

// A visible top-level window to put the window under test in.
class CTestFrame : public CWindow {
public:
    explicit CTestFrame(SIZE clientSize = {400, 300});
};

// Fails the test when a message handler has thrown, which the window layer would otherwise hide.
class WindowTest : public testing::Test {
protected:
    ~WindowTest() override;

    unsigned m_expectedExceptions = 0;

private:
    unsigned m_exceptionsBefore = CWindow::CaughtExceptionCount();
};
