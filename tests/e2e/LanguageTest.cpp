// The plug-in installed with a second language, in a folder whose name is not Latin either.
#include <windows.h>

#include <shellapi.h>

#include <filesystem>

#include "e2e/PluginTest.h"

namespace {

namespace fs = std::filesystem;

fs::path InstallFolder() {
    return fs::absolute(L"" VELTRACE_BINARY_DIR "/tests/e2e/Фильтры 插件").make_preferred();
}

std::wstring Install() {
    const fs::path languages = InstallFolder() / L"Languages_x64";
    fs::remove_all(InstallFolder());
    fs::create_directories(languages);
    fs::copy_file(ModuleUnderTest(), InstallFolder() / L"veltrace.8bf");
    fs::copy_file(L"" VELTRACE_DIST_DIR "/Languages_x64/VT_EN_x64.dll", languages / L"VT_EN_x64.dll");
    fs::copy_file(L"" VELTRACE_BINARY_DIR "/tests/e2e/Languages_x64/VT_RU_x64.dll", languages / L"VT_RU_x64.dll");
    return InstallFolder() / L"veltrace.8bf";
}

std::wstring g_openedFile;

HINSTANCE WINAPI NoteOpenedFile(HWND, LPCWSTR, LPCWSTR file, LPCWSTR, LPCWSTR, int) {
    g_openedFile = file;
    std::erase(g_openedFile, L'"');
    return GetModuleHandleW(nullptr);
}

// Changes the module's table of imports, so that no browser starts.
void DivertShellExecute(HMODULE module) {
    auto* base = reinterpret_cast<uint8_t*>(module);
    const auto* headers =
        reinterpret_cast<IMAGE_NT_HEADERS*>(base + reinterpret_cast<IMAGE_DOS_HEADER*>(base)->e_lfanew);
    const IMAGE_DATA_DIRECTORY& table = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IAT];
    const std::span imports(reinterpret_cast<void**>(base + table.VirtualAddress), table.Size / sizeof(void*));
    DWORD protection = 0;
    VirtualProtect(imports.data(), table.Size, PAGE_READWRITE, &protection);
    std::ranges::replace(imports,
                         reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"shell32"), "ShellExecuteW")),
                         reinterpret_cast<void*>(NoteOpenedFile));
}

class SecondLanguage : public PluginTest {
protected:
    SecondLanguage() : PluginTest(Install()) { DivertShellExecute(m_editor.Module()); }

    static std::wstring OpenHelp(const CUser& user) {
        user.Press(ID_VIEW_HELP);
        return std::exchange(g_openedFile, {});
    }

    void HitEnd(HWND list) const {
        m_editor.Act([list] { SendMessageW(list, WM_KEYDOWN, VK_END, 0); });
    }
};

TEST_F(SecondLanguage, IsListedAndServesTheNextInvocationAndItsHelp) {
    {
        CUser user(m_editor, m_scene);
        user.Press(IDC_PREFERENCES);
        user.WaitForPopup();
        HitEnd(user.Find(IDC_PAGE_LIST));
        EXPECT_EQ(SendMessageW(user.Find(IDC_LANGUAGE_COMBO), CB_GETCOUNT, 0, 0), 2);
        HitEnd(user.Find(IDC_LANGUAGE_COMBO));
        HWND preferences = m_editor.FrontDialog();
        user.Press(IDOK);
        WaitUntil("the change is announced", [&] { return !IsWindowEnabled(preferences); });
        user.Answer(IDOK);
        EXPECT_EQ(OpenHelp(user), (InstallFolder() / L"Help\\EN\\veltrace.html").wstring());
    }

    CUser user(m_editor, m_scene);
    wchar_t title[64] = {};
    GetWindowTextW(user.Window(), title, std::size(title));
    EXPECT_EQ(title, L"Вельтрейс [" + user.Text(IDC_ZOOM_TEXT) + L"]");
    EXPECT_EQ(OpenHelp(user), (InstallFolder() / L"Help\\RU\\veltrace.html").wstring());
    CutOut(user);
    EXPECT_EQ(user.Text(IDC_HINT_TEXT), L"Волшебная палочка");
    EXPECT_TRUE(IsDiscCutOut(user.Ok()));
}

} // namespace
