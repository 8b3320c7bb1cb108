// The messages that a command's worker posts to the window that owns the run.
#pragma once

#include <windows.h>

// wParam is the command, lParam the percent done.
inline constexpr UINT WM_COMMANDPROGRESS = 1725;

// Every run ends with one of these. wParam is the command and lParam the run's number:
// hand both to CGenericCommand::IsCurrentRun.
inline constexpr UINT WM_COMMANDDONE = 1794;
inline constexpr UINT WM_COMMANDFAILED = 1795;

// Posts and never waits; safe on any thread.
void PostCommandMessage(HWND owner, UINT message, WPARAM wParam, LPARAM lParam);

// Tells the user, in a box without an owner, that a tool met an exception that it knows nothing about.
void ShowUnexpectedFailure(const wchar_t* text, const wchar_t* caption);
