// What a command's Execute works on, and what it answers.
#pragma once

#include <windows.h>

#include <cstdint>

#include "core/ErrorResult.h"

class CBandedImage;
class CProgressRange;

// Execute answers one of these or an ECoreError, as an int.
enum class ECommandResult : int32_t { Ok = 0, ImageTooSmall = -1, NotImplemented = -3 };

constexpr int ToCode(ECommandResult result) {
    return static_cast<int>(result);
}

constexpr int ToCode(ECoreError error) {
    return static_cast<int>(error);
}

inline void ThrowIfFailed(int code) {
    if (code != 0)
        throw CErrorResult(static_cast<ECoreError>(code));
}

// The four images are the command's own objects, so a view put on one of them reaches nobody else.
struct CCommandRunContext {
    CBandedImage* m_original = nullptr;
    CBandedImage* m_input = nullptr;
    CBandedImage* m_output = nullptr;    // starts as a copy of the input
    CBandedImage* m_selection = nullptr; // Grey8, or empty
    CProgressRange* m_progress = nullptr;
    HWND m_owner = nullptr; // null: no messages are posted
};
