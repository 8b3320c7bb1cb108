#include "framework/CommonDialogs.h"

#include <commdlg.h>

#include <array>

#include "framework/Application.h"
#include "framework/Resources.h"
#include "framework/WindowClasses.h"

namespace {

// The user's own colours in the chooser, kept while the module is loaded.
std::array<COLORREF, 16> g_customColors = [] {
    std::array<COLORREF, 16> colors = {};
    colors.fill(RGB(255, 255, 255));
    return colors;
}();

std::wstring CodeModuleName() {
    std::array<wchar_t, 1024> path = {};
    GetModuleFileNameW(GetCodeModule(), path.data(), static_cast<DWORD>(path.size() - 1));
    std::wstring name = path.data();
    name.erase(0, name.rfind(L'\\') + 1);
    return name.substr(0, name.rfind(L'.'));
}

} // namespace

int ShowMessageBox(const std::wstring& text, const std::wstring& caption, UINT type, HWND parent) {
    const std::wstring title = caption.empty() ? CodeModuleName() : caption;
    HWND owner = FindPopupOwner(parent);
    const CThemedControlsScope themed;
    // The modes are values of one field, not flags: two of them together are neither.
    const bool needsMode = !owner && (type & MB_MODEMASK) == MB_APPLMODAL;
    return MessageBoxW(owner, text.c_str(), title.c_str(), needsMode ? type | MB_TASKMODAL : type);
}

std::optional<COLORREF> ChooseSystemColor(COLORREF initial, HWND parent) {
    CHOOSECOLORW request = {};
    request.lStructSize = sizeof request;
    request.hwndOwner = FindPopupOwner(parent);
    request.rgbResult = initial;
    request.lpCustColors = g_customColors.data();
    request.Flags = CC_RGBINIT;
    const CThemedControlsScope themed;
    if (!ChooseColorW(&request))
        return std::nullopt;
    return request.rgbResult;
}
