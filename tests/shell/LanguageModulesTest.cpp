#include "shell/LanguageModules.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "framework/Resources.h"

namespace fs = std::filesystem;

namespace {

constexpr const wchar_t* kSettingsKey = L"Software\\Product";
constexpr LANGID kEnglish = 0x0409;
constexpr LANGID kGerman = 0x0407;

class LanguageModules : public testing::Test {
protected:
    LanguageModules() {
        fs::remove_all(m_folder);
        fs::create_directories(m_folder / L"Languages_x64");
        Install(L"VT_EN_x64.dll", kEnglish);
    }

    // The English module under another name and language; language 0 leaves it without a translation entry.
    void Install(const wchar_t* name, LANGID language) const {
        std::ifstream english(VELTRACE_DIST_DIR "/Languages_x64/VT_EN_x64.dll", std::ios::binary);
        std::string bytes(std::istreambuf_iterator<char>(english), {});
        const std::string key(reinterpret_cast<const char*>(L"Translation"), sizeof L"Translation");
        const size_t keyAt = bytes.rfind(key);
        bytes[keyAt] = language != 0 ? 'T' : 'X';
        bytes.replace((keyAt + key.size() + 3) / 4 * 4, 2, reinterpret_cast<const char*>(&language), 2);
        std::ofstream(m_folder / L"Languages_x64" / name, std::ios::binary) << bytes;
    }

    static void Store(DWORD type, const void* value, DWORD size) {
        ASSERT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, kSettingsKey, L"Language", type, value, size), ERROR_SUCCESS);
    }
    static void Store(DWORD language) { Store(REG_DWORD, &language, sizeof language); }

    std::wstring LoadedName() { return m_modules.LoadLanguageModule() ? m_modules.CurrentModuleName() : L""; }

    fs::path m_folder = fs::path(L"" VELTRACE_BINARY_DIR) / L"tests/shell/языки" / std::wstring(100, L'x');
    CLanguageModules m_modules{m_folder.wstring() + L'\\', kSettingsKey};
};

} // namespace

TEST_F(LanguageModules, TheStoredLanguageChoosesTheLastOfItsModulesAndItsHelp) {
    Install(L"VT_AT_x64.dll", kGerman);
    Install(L"VT_DE_x64.dll", kGerman);
    Install(L"VT_BB_x64.dll", 0);
    EXPECT_EQ(m_modules.GetHelpPath(), m_folder.wstring() + L"\\Help\\EN\\veltrace.html");
    EXPECT_EQ(LoadedName(), L"VT_EN_x64.dll");
    ASSERT_EQ(m_modules.Modules().size(), 3u);
    EXPECT_EQ(m_modules.Modules()[0].m_name, L"German (Germany)");
    EXPECT_EQ(m_modules.Modules()[2].m_displayName, L"English (United States)");

    Store(kGerman);
    EXPECT_EQ(LoadedName(), L"VT_DE_x64.dll");
    EXPECT_EQ(m_modules.GetHelpPath(), m_folder.wstring() + L"\\Help\\DE\\veltrace.html");
    Store(0x040C);
    EXPECT_EQ(LoadedName(), L"VT_EN_x64.dll");
    EXPECT_EQ(m_modules.CurrentLanguage(), kEnglish);
}

TEST_F(LanguageModules, ALanguageStoredAsUnterminatedTextIsStoredAgainAsANumber) {
    Install(L"VT_DE_x64.dll", kGerman);
    Store(REG_SZ, L"10319", 4 * sizeof(wchar_t));
    EXPECT_EQ(LoadedName(), L"VT_DE_x64.dll");
    DWORD language = 0;
    DWORD size = sizeof language;
    RegGetValueW(HKEY_CURRENT_USER, kSettingsKey, L"Language", RRF_RT_REG_DWORD, nullptr, &language, &size);
    EXPECT_EQ(language, kGerman);
}

TEST_F(LanguageModules, AreLoadedAsDataAndLeaveTheProcessAsFound) {
    const fs::path currentFolder = fs::current_path();
    ASSERT_TRUE(m_modules.LoadLanguageModule());
    EXPECT_NE(GetResourceModule(), GetCodeModule());
    EXPECT_EQ(GetModuleHandleW(L"VT_EN_x64.dll"), nullptr); // which knows only modules that can run
    EXPECT_EQ(fs::current_path(), currentFolder);
    wchar_t dllFolder[MAX_PATH] = {};
    GetDllDirectoryW(MAX_PATH, dllFolder);
    EXPECT_STREQ(dllFolder, L"");
    m_modules.FreeLanguageModule();
    EXPECT_EQ(GetResourceModule(), GetCodeModule());
}

TEST_F(LanguageModules, AreNeverTakenFromASearchPath) {
    const fs::path currentFolder = fs::current_path();
    fs::rename(m_folder / L"Languages_x64/VT_EN_x64.dll", m_folder / L"VT_EN_x64.dll");
    fs::current_path(m_folder);
    EXPECT_FALSE(m_modules.LoadLanguageModule());
    fs::current_path(currentFolder);
}
