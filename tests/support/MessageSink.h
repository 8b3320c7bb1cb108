// An owner window that only collects what is posted to it: a real window on Windows, a queue natively.
#pragma once

#include <windows.h>

#include <optional>

struct PostedMessage {
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
};

class CMessageSink {
public:
    CMessageSink();
    CMessageSink(const CMessageSink&) = delete;
    CMessageSink& operator=(const CMessageSink&) = delete;
    ~CMessageSink();

    HWND Window() const { return m_window; }

    // The oldest message; the first waits for one, the second does not.
    PostedMessage Wait();
    std::optional<PostedMessage> Take();

private:
    HWND m_window;
};
