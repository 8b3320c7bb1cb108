// An editor with the plug-in loaded. It has a thread of its own, so that another one can play the user.
// A crash or a hang of the plug-in ends the process with a report.
#pragma once

#include <windows.h>

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "host/FilterModule.h"

// Polls the condition. Throws std::runtime_error, naming what it waited for, when not even a very busy
// machine could need so long.
void WaitUntil(const std::string& what, const std::function<bool()>& condition);

class CEditor {
public:
    // Throws std::runtime_error for a module that does not load.
    explicit CEditor(const std::wstring& modulePath);
    CEditor(const CEditor&) = delete;
    CEditor& operator=(const CEditor&) = delete;
    ~CEditor();

    // Runs an action on the editor's thread, between two of its messages. Returns when that thread takes messages
    // again: after the action, or inside a dialog that the action has opened.
    void Act(std::function<void()> action) const;

    // The same, for a question that opens no dialog.
    template <class Question>
    auto Ask(Question question) const {
        decltype(question()) answer{};
        Act([&] { answer = question(); });
        return answer;
    }

    // Starts the filter on a layer. The exchange must last until the filter has returned.
    void Invoke(CHostExchange& exchange);
    bool HasReturned() const { return !m_invoking; }
    EFilterResult AwaitReturn() const;

    // The dialog or message box that takes the user's input, or null.
    HWND FrontDialog() const;

    // The real mouse is ignored until asked for, or a pointer resting over the window would add to the strokes.
    void UseRealMouse(bool use);

    HMODULE Module() const { return m_filter->Handle(); }

private:
    void RunThread();
    void Stop();

    std::optional<CFilterModule> m_filter;
    std::atomic<HWND> m_mailbox = nullptr;
    HHOOK m_mouseHook = nullptr;
    std::atomic<bool> m_invoking = false;
    EFilterResult m_result = EFilterResult::noErr;
    UniqueKernelHandle m_answered;
    std::thread m_thread;
};

// Ends the process with a message: for a crash or a hang, after which nothing can be unwound.
[[noreturn]] void AbandonProcess(const std::string& reason);
