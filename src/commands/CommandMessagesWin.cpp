#include "commands/CommandMessages.h"

void PostCommandMessage(HWND owner, UINT message, WPARAM wParam, LPARAM lParam) {
    PostMessageW(owner, message, wParam, lParam);
}

void ShowUnexpectedFailure(const wchar_t* text, const wchar_t* caption) {
    MessageBoxW(nullptr, text, caption, MB_OK);
}
