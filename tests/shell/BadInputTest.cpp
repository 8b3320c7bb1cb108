// Whole invocations with a damaged language module or damaged settings.
#include <random>

#include "InstalledPlugin.h"
#include "platform/ResourceIds.h"
#include "ui/dialogs/BrushToolMainDlg.h"

using enum EFilterResult;

namespace {

constexpr const wchar_t* kProductKey = L"Software\\Nelvoro\\Veltrace Kestel\\3.2";

class BadInput : public InstalledPlugin {
protected:
    static void UseEveryTool(CBrushToolMainDlg& window) {
        for (const UINT tool : {IDC_TOOL_ERASER, IDC_TOOL_FOREGROUND_MARKER, IDC_TOOL_MAGIC_WAND, IDC_TOOL_MAGIC_FILL,
                                IDC_TOOL_DEFRINGE, IDC_DELETE_MARKS, IDC_TOOL_REFINE_MASK, IDC_VIEW_MATTE}) {
            Choose(window, tool);
            window.AwaitRun();
            Dab(window);
        }
        RedrawWindow(window.Handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    }

    static void UseEveryToolAndDialog(CBrushToolMainDlg& window) {
        UseEveryTool(window);
        {
            const CDeferredAction close(CloseDialog);
            Choose(window, IDC_PREFERENCES);
        }
        const CDeferredAction close(CloseDialog);
        window.ApplyMatte(CBrushToolMainDlg::kCustomMatte);
    }

    void ExpectToWorkWith(const char* damage, const Bytes& module) {
        SCOPED_TRACE(damage);
        const unsigned exceptionsBefore = CWindow::CaughtExceptionCount();
        Install(module);
        EXPECT_EQ(Call(EFilterSelector::filterSelectorAbout), noErr);
        EXPECT_EQ(Invoke(UseEveryToolAndDialog), noErr);
        EXPECT_EQ(CWindow::CaughtExceptionCount(), exceptionsBefore);
        EXPECT_NE(m_exchange->Output(), m_layer.pixels);
    }

    // All but the first `spared` bytes of each resource.
    Bytes ModuleWithNoiseIn(std::initializer_list<const wchar_t*> types, size_t spared = 0) {
        Bytes module = EnglishModule();
        for (const wchar_t* type : types) {
            for (const auto& [offset, size] : PlacesOf(type))
                std::generate_n(&module[offset + spared], size - spared, [this] { return m_random() >> 8; });
        }
        return module;
    }

    // The dialogs' controls all get an id that means nothing, except those that are spared.
    static Bytes ModuleWithOnlyControls(std::initializer_list<DWORD> spared) {
        constexpr DWORD kFirstId = 1000;
        constexpr DWORD kMeaningless = 9999;
        Bytes module = EnglishModule();
        for (const auto& [offset, size] : PlacesOf(RT_DIALOG)) {
            for (DWORD& word : std::span(reinterpret_cast<DWORD*>(&module[offset]), size / sizeof(DWORD))) {
                if (word >= kFirstId && word < kMeaningless && std::ranges::count(spared, word) == 0)
                    word = kMeaningless;
            }
        }
        return module;
    }

    std::minstd_rand m_random;
};

TEST_F(BadInput, ALanguageModuleThatLacksWhatCanBeDoneWithoutStillWorks) {
    ExpectToWorkWith("nothing but dialogs", ModuleWithout({RT_VERSION, RT_STRING, L"PNG", L"PNG2X", RT_BITMAP,
                                                           RT_GROUP_CURSOR, RT_GROUP_ICON, RT_ACCELERATOR}));
    ExpectToWorkWith("no controls", ModuleWithOnlyControls({IDC_IMAGE_VIEW}));
    ExpectToWorkWith("noise", ModuleWithNoiseIn({RT_STRING, L"PNG", L"PNG2X", RT_BITMAP, RT_VERSION}));
    ExpectToWorkWith("noise behind headers", ModuleWithNoiseIn({L"PNG", L"PNG2X", RT_BITMAP, RT_VERSION}, 40));
    ExpectToWorkWith("no side dialogs",
                     ModuleWithout({RT_DIALOG}, {IDD_PANEL_MAGIC_WAND, IDD_PANEL_DELETE_MARKS, IDD_MATTE_POPUP,
                                                 IDD_COLOR_PICKER, IDD_PAGE_TRANSPARENCY, IDD_ABOUT}));
}

TEST_F(BadInput, ALanguageModuleWithoutTheMainWindowIsAnErrorAndNoCancellation) {
    for (const Bytes& module : {ModuleWithout({RT_DIALOG}), ModuleWithNoiseIn({RT_DIALOG}, 16),
                                ModuleWithout({RT_DIALOG}, {IDD_PANEL_GENERIC}), ModuleWithOnlyControls({})}) {
        Install(module);
        EXPECT_EQ(Invoke(nullptr), ioErr);
    }
    Install(EnglishModule());
    EXPECT_EQ(Invoke(nullptr), noErr);
}

TEST_F(BadInput, AFileThatIsNoModuleIsRefusedOrPassedOver) {
    const Bytes whole = EnglishModule();
    Bytes noise(whole.size());
    std::ranges::generate(noise, [this] { return m_random() >> 8; });
    const size_t versionAt = PlacesOf(RT_VERSION).front().first;
    const size_t dialogAt = PlacesOf(RT_DIALOG, {IDD_MAIN}).front().first;
    const auto cut = [&](size_t size) { return Bytes(whole.begin(), whole.begin() + size); };

    for (const Bytes& file : {noise, cut(0), cut(100), cut(1100), cut(dialogAt + 100), cut(versionAt + 100)}) {
        SCOPED_TRACE(file.size());
        Install(file);
        EXPECT_EQ(Invoke(nullptr), userCanceledErr); // after the message that asks to install again

        Install(whole);
        Install(file, L"VT_AA_x64.dll");
        EXPECT_EQ(Invoke(nullptr), noErr);
    }
}

// Gives every value of a key, and of the keys below it, the same type and bytes. Answers how many there are.
int OverwriteValues(const std::wstring& path, DWORD type, const Bytes& data) {
    UniqueKey key;
    EXPECT_EQ(RegOpenKeyW(HKEY_CURRENT_USER, path.c_str(), key.Put()), ERROR_SUCCESS);
    wchar_t name[MAX_PATH];
    int count = 0;
    for (DWORD length = MAX_PATH;
         RegEnumValueW(key.Get(), count, name, &length, nullptr, nullptr, nullptr, nullptr) == 0;
         length = MAX_PATH, ++count)
        RegSetValueExW(key.Get(), name, 0, type, data.data(), static_cast<DWORD>(data.size()));
    for (DWORD i = 0; RegEnumKeyW(key.Get(), i, name, MAX_PATH) == ERROR_SUCCESS; ++i)
        count += OverwriteValues(path + L'\\' + name, type, data);
    return count;
}

TEST_F(BadInput, WhateverTheRegistryHoldsTheWindowOpensOnTheScreenAndWorks) {
    const auto script = [](CBrushToolMainDlg& window) {
        const RECT place = window.WindowRect();
        RECT screen = {};
        SystemParametersInfoW(SPI_GETWORKAREA, 0, &screen, 0);
        RECT visible = {};
        EXPECT_TRUE(IntersectRect(&visible, &place, &screen) && EqualRect(&visible, &place));
        EXPECT_GE(window.View()->ClientSize().cx, 300);
        EXPECT_EQ(window.Services().languageInUse, MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US));
        UseEveryTool(window);
    };
    const std::pair<DWORD, Bytes> values[] = {
        {REG_DWORD, {0, 0, 0, 0}}, {REG_DWORD, {0xFF, 0xFF, 0xFF, 0x7F}}, {REG_DWORD, {0, 0, 0, 0x80}},
        {REG_DWORD, {7}},          {REG_QWORD, Bytes(8, 0xFF)},           {REG_NONE, {}},
        {REG_SZ, Bytes(127, '9')}, {REG_MULTI_SZ, Bytes(64, 1)},          {REG_BINARY, Bytes(100'000, 0x7F)},
    };
    ASSERT_EQ(Invoke(nullptr), noErr);
    for (const auto& [type, data] : values) {
        SCOPED_TRACE(testing::Message() << "type " << type << ", " << data.size() << " bytes");
        Unload();
        EXPECT_GT(OverwriteValues(kProductKey, type, data), 40);
        Load();
        EXPECT_EQ(Invoke(script), noErr);
    }
}

} // namespace
