// The system's message box and colour chooser, owned by the right window (see FindPopupOwner).
#pragma once

#include <windows.h>

#include <optional>
#include <string>

// Answers the button's id. An empty caption stands for the code module's file name.
int ShowMessageBox(const std::wstring& text, const std::wstring& caption = {}, UINT type = MB_OK,
                   HWND parent = nullptr);

// Nothing when the user cancels.
std::optional<COLORREF> ChooseSystemColor(COLORREF initial, HWND parent);
