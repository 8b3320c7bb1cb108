// Working the modal dialogs and message boxes that the code under test opens.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

// Calls `open`, and `work` as soon as a new dialog shows. `work` must close that dialog.
void InPopup(const std::function<void()>& open, const std::function<void(HWND)>& work);

// Tells a dialog of a click on one of its controls, or of another of their notifications.
void Notify(HWND dialog, UINT control, UINT code = BN_CLICKED);

// The text of a message box, which is then closed with the button.
std::wstring DismissMessageBox(HWND box, int button = IDOK);
