#include "shell/Folders.h"

#include <windows.h>

#include <shlobj.h>

#include "framework/Resources.h"

std::wstring GetPluginFolder() {
    constexpr DWORD kLongestPath = 32768;
    std::wstring path(kLongestPath, L'\0');
    path.resize(GetModuleFileNameW(GetCodeModule(), path.data(), kLongestPath));
    return path.substr(0, path.find_last_of(L"\\/") + 1);
}

std::wstring MakeApplicationDataFolder(std::initializer_list<std::wstring_view> names) {
    wchar_t root[MAX_PATH];
    if (SHGetFolderPathW(nullptr, CSIDL_APPDATA | CSIDL_FLAG_CREATE, nullptr, SHGFP_TYPE_CURRENT, root) != S_OK)
        return {};
    std::wstring path = std::wstring(root) + L'\\';
    for (const std::wstring_view name : names) {
        path.append(name) += L'\\';
        CreateDirectoryW(path.c_str(), nullptr);
    }
    return path;
}
