// The user of one invocation, who knows only control ids and sends only Windows messages.
// Whatever waits, waits for a condition, and throws std::runtime_error when that never comes.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "host/driver/Editor.h"
#include "platform/ResourceIds.h"

enum class EMouseButton { Left, Right };

class CUser {
public:
    // Starts the filter and waits until its window is on the screen. The layer's selection should reach all four
    // edges, or points count from the corner of its bounds, whose size is then to be given.
    CUser(CEditor& editor, HostLayer layer, SIZE shownSize = {});
    CUser(const CUser&) = delete;
    CUser& operator=(const CUser&) = delete;
    // Cancels whatever is still open.
    ~CUser();

    // ---- Controls: those of the dialog in front, which may be a message box

    // Clicks a button as soon as it is there and enabled. Does not wait for the run that it may start.
    void Press(int id) const;
    // Clicks it only if it can be clicked right now.
    bool TryPress(int id) const;
    // Puts the focus into a numeric field and replaces its text, if it is there and enabled.
    bool TryType(int id, const std::wstring& text) const;
    void SetField(int id, int value) const;
    // The command of a keyboard shortcut.
    void Shortcut(int command) const;
    void WaitForPopup() const;
    // Waits for a message box or dialog above the main window, and closes it with that button.
    void Answer(int id) const;

    std::wstring Text(int id) const;
    bool IsEnabled(int id) const;
    bool IsChecked(int id) const;
    // The visible control, or null.
    HWND Find(int id) const;

    // ---- The view. Points are image pixels unless they are called client points.

    void Stroke(const std::vector<POINT>& points, EMouseButton button = EMouseButton::Left) const;
    // One mouse message through the queue, where the pan tool's loop finds it too.
    void Mouse(UINT message, POINT client, WPARAM keys = 0) const;
    void Wheel(int notches, POINT client) const;
    void Resize(SIZE windowSize) const;

    // The middle of an image pixel.
    POINT ToClient(POINT image) const;
    // What the screen shows for an image pixel, once it is painted.
    COLORREF ColorAt(POINT image) const;
    int ZoomPercent() const;

    // ---- Time

    bool IsRunning() const;
    // Fires the timers that wait for the options to stand still, in place of waiting for them.
    void SkipDelays() const;
    // Until the runs that are due have ended, the buttons are up to date and the window is painted.
    void WaitUntilIdle() const;

    // ---- The end

    // Presses OK once idle, and gives the layer that the editor gets.
    HostLayer Ok();
    // Cancels until the filter returns, and gives its result.
    EFilterResult Cancel();

    CEditor& Editor() const { return m_editor; }
    const CHostExchange& Exchange() const { return m_exchange; }
    HWND Window() const { return m_window; }
    HWND View() const { return m_view; }

private:
    HWND FindUsable(int id) const;
    double Zoom() const;

    CEditor& m_editor;
    HostLayer m_layer;
    CHostExchange m_exchange;
    SIZE m_shownSize;
    HWND m_window = nullptr;
    HWND m_view = nullptr;
    double m_fitZoom = 1;
};
