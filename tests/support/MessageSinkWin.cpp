#include "support/MessageSink.h"

CMessageSink::CMessageSink()
    : m_window(CreateWindowW(L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr)) {}

CMessageSink::~CMessageSink() {
    DestroyWindow(m_window);
}

PostedMessage CMessageSink::Wait() {
    MSG message{};
    GetMessageW(&message, m_window, WM_USER, WM_APP);
    return {message.message, message.wParam, message.lParam};
}

std::optional<PostedMessage> CMessageSink::Take() {
    MSG message{};
    if (!PeekMessageW(&message, m_window, WM_USER, WM_APP, PM_REMOVE))
        return std::nullopt;
    return PostedMessage{message.message, message.wParam, message.lParam};
}
