#include "Popups.h"

#include <algorithm>
#include <array>
#include <vector>

#include "support/WindowTest.h"

namespace {

BOOL CALLBACK AddIfVisibleDialog(HWND window, LPARAM list) {
    if (IsWindowVisible(window) && GetClassWord(window, GCW_ATOM) == reinterpret_cast<ULONG_PTR>(WC_DIALOG))
        reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
    return TRUE;
}

std::vector<HWND> VisibleDialogs() {
    std::vector<HWND> dialogs;
    EnumThreadWindows(GetCurrentThreadId(), AddIfVisibleDialog, reinterpret_cast<LPARAM>(&dialogs));
    return dialogs;
}

} // namespace

void InPopup(const std::function<void()>& open, const std::function<void(HWND)>& work) {
    const std::vector<HWND> before = VisibleDialogs();
    HWND popup = nullptr;
    const CDeferredAction action([&] { work(popup); },
                                 [&] {
                                     for (HWND dialog : VisibleDialogs()) {
                                         if (std::ranges::find(before, dialog) == before.end())
                                             popup = dialog;
                                     }
                                     return popup != nullptr;
                                 });
    open();
    EXPECT_TRUE(popup) << "no dialog opened";
}

void Notify(HWND dialog, UINT control, UINT code) {
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(control, code),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, static_cast<int>(control))));
}

std::wstring DismissMessageBox(HWND box, int button) {
    constexpr int kTextControl = 0xFFFF;
    std::array<wchar_t, 512> text = {};
    GetDlgItemTextW(box, kTextControl, text.data(), text.size());
    Notify(box, button);
    return text.data();
}
