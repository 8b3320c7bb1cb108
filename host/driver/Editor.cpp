#include "host/driver/Editor.h"

#include <cstdio>
#include <memory>
#include <stdexcept>

namespace {

constexpr DWORD kPatienceMs = 120'000;

constexpr UINT kActMessage = WM_APP;        // lParam: an Action, which the receiver deletes
constexpr UINT kAnswerMessage = WM_APP + 1; // lParam: an event to set

using Action = std::function<void()>;

LRESULT CALLBACK MailboxProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == kActMessage) {
        try {
            (*std::unique_ptr<Action>(reinterpret_cast<Action*>(lParam)))();
        } catch (const std::exception& error) {
            AbandonProcess(error.what());
        }
    } else if (message == kAnswerMessage) {
        SetEvent(reinterpret_cast<HANDLE>(lParam));
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

LRESULT CALLBACK DropMouseInput(int code, WPARAM wParam, LPARAM lParam) {
    return code >= 0 ? TRUE : CallNextHookEx(nullptr, code, wParam, lParam);
}

// Windows and Wine can swallow a crash inside a window procedure, so it is caught before anyone else sees it.
LONG CALLBACK ReportCrash(EXCEPTION_POINTERS* pointers) {
    const EXCEPTION_RECORD& exception = *pointers->ExceptionRecord;
    if (exception.ExceptionCode < STATUS_ACCESS_VIOLATION || exception.ExceptionCode > STATUS_STACK_OVERFLOW)
        return EXCEPTION_CONTINUE_SEARCH;

    MEMORY_BASIC_INFORMATION code = {};
    VirtualQuery(exception.ExceptionAddress, &code, sizeof code);
    char module[MAX_PATH] = "";
    GetModuleFileNameA(static_cast<HMODULE>(code.AllocationBase), module, MAX_PATH);
    char report[2 * MAX_PATH];
    std::snprintf(report, sizeof report, "exception %lx at %p in %s, loaded at %p", exception.ExceptionCode,
                  exception.ExceptionAddress, module, code.AllocationBase);
    AbandonProcess(report);
}

} // namespace

void WaitUntil(const std::string& what, const std::function<bool()>& condition) {
    const ULONGLONG deadline = GetTickCount64() + kPatienceMs;
    while (!condition()) {
        if (GetTickCount64() > deadline)
            throw std::runtime_error("waited in vain until " + what);
        Sleep(1);
    }
}

void AbandonProcess(const std::string& reason) {
    std::fprintf(stderr, "FAILED: %s\n", reason.c_str());
    std::fflush(nullptr);
    TerminateProcess(GetCurrentProcess(), EXIT_FAILURE);
    std::abort();
}

CEditor::CEditor(const std::wstring& modulePath)
    : m_answered(CreateEventW(nullptr, FALSE, FALSE, nullptr)), m_thread([this] { RunThread(); }) {
    WaitUntil("the editor has started", [this] { return m_mailbox != nullptr; });
    const std::string failure = Ask([&]() -> std::string {
        try {
            m_filter.emplace(modulePath);
            return {};
        } catch (const std::runtime_error& error) {
            return error.what();
        }
    });
    if (!failure.empty()) {
        Stop();
        throw std::runtime_error("cannot load the plug-in: " + failure);
    }
    UseRealMouse(false);
}

CEditor::~CEditor() {
    Stop();
}

void CEditor::RunThread() {
    HWND mailbox = CreateWindowW(L"Static", nullptr, 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    SetWindowLongPtrW(mailbox, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(MailboxProc));
    void* crashHandler = AddVectoredExceptionHandler(TRUE, ReportCrash);
    m_mailbox = mailbox;
    for (MSG message; GetMessageW(&message, nullptr, 0, 0) > 0;)
        DispatchMessageW(&message);
    RemoveVectoredExceptionHandler(crashHandler);
    DestroyWindow(mailbox);
}

void CEditor::Stop() {
    UseRealMouse(true);
    Act([this] { m_filter.reset(); });
    PostMessageW(m_mailbox, WM_QUIT, 0, 0);
    m_thread.join();
}

void CEditor::Act(std::function<void()> action) const {
    PostMessageW(m_mailbox, kActMessage, 0, reinterpret_cast<LPARAM>(new Action(std::move(action))));
    PostMessageW(m_mailbox, kAnswerMessage, 0, reinterpret_cast<LPARAM>(m_answered.Get()));
    if (WaitForSingleObject(m_answered.Get(), kPatienceMs) != WAIT_OBJECT_0)
        AbandonProcess("the plug-in hangs: its thread takes no messages");
}

void CEditor::Invoke(CHostExchange& exchange) {
    m_invoking = true;
    Act([this, &exchange] {
        m_result = m_filter->Run(exchange);
        m_invoking = false;
    });
}

EFilterResult CEditor::AwaitReturn() const {
    WaitUntil("the filter returns", [this] { return HasReturned(); });
    return m_result;
}

HWND CEditor::FrontDialog() const {
    const auto takeDialog = [](HWND window, LPARAM found) WINAPI -> BOOL {
        const bool takesInput = IsWindowVisible(window) && IsWindowEnabled(window) &&
                                (GetWindowLongW(window, GWL_STYLE) & WS_CAPTION) == WS_CAPTION;
        if (takesInput)
            *reinterpret_cast<HWND*>(found) = window;
        return !takesInput;
    };
    HWND front = nullptr;
    EnumThreadWindows(GetWindowThreadProcessId(m_mailbox, nullptr), takeDialog, reinterpret_cast<LPARAM>(&front));
    return front;
}

void CEditor::UseRealMouse(bool use) {
    Act([&] {
        if (m_mouseHook)
            UnhookWindowsHookEx(m_mouseHook);
        m_mouseHook = use ? nullptr : SetWindowsHookExW(WH_MOUSE, DropMouseInput, nullptr, GetCurrentThreadId());
    });
}
