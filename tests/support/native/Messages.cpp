// Posted messages without Windows: a window is a queue.
#include <array>
#include <condition_variable>
#include <cstdio>
#include <mutex>

#include "../MessageSink.h"
#include "commands/CommandMessages.h"

// Posting allocates nothing, so it also works while a test makes allocations fail.
struct Window_ {
    std::mutex mutex;
    std::condition_variable posted;
    std::array<PostedMessage, 10000> ring; // as many as a queue of Windows holds
    size_t taken = 0;
    size_t count = 0;
};

void PostCommandMessage(HWND owner, UINT message, WPARAM wParam, LPARAM lParam) {
    const std::lock_guard lock(owner->mutex);
    owner->ring[owner->count++ % owner->ring.size()] = {message, wParam, lParam};
    owner->posted.notify_all();
}

void ShowUnexpectedFailure(const wchar_t* text, const wchar_t* caption) {
    std::fprintf(stderr, "%ls: %ls\n", caption, text);
}

CMessageSink::CMessageSink() : m_window(new Window_) {}

CMessageSink::~CMessageSink() {
    delete m_window;
}

PostedMessage CMessageSink::Wait() {
    std::unique_lock lock(m_window->mutex);
    m_window->posted.wait(lock, [this] { return m_window->taken < m_window->count; });
    lock.unlock();
    return *Take();
}

std::optional<PostedMessage> CMessageSink::Take() {
    const std::lock_guard lock(m_window->mutex);
    if (m_window->taken == m_window->count)
        return std::nullopt;
    return m_window->ring[m_window->taken++ % m_window->ring.size()];
}
