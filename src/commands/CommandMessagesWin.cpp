#include "commands/CommandMessages.h"

void PostCommandMessage(HWND owner, UINT message, WPARAM wParam, LPARAM lParam) {
    PostMessageW(owner, message, wParam, lParam);
}

// The user-interface thread may be waiting for the worker. An owner would be sent messages that it cannot answer,
// and a box that came up behind its frozen window would never be found.
void ShowUnexpectedFailure(const wchar_t* text, const wchar_t* caption) {
    MessageBoxW(nullptr, text, caption, MB_OK | MB_TOPMOST);
}
