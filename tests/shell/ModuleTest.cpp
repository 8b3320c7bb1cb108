// The built module, loaded as a host loads it.
#include <gmock/gmock.h>

#include <filesystem>

#include "Layers.h"
#include "framework/Resources.h"
#include "host/FilterModule.h"
#include "platform/ResourceIds.h"
#include "shell/PluginApp.h"
#include "support/WindowTest.h"

using enum EFilterResult;
using enum EFilterSelector;
using enum EImageMode;

namespace {

const std::wstring kBuiltModule = L"" VELTRACE_DIST_DIR "/veltrace.8bf";

// Closes every dialog that opens on this thread, and keeps the texts of its labels.
class CDialogCloser : public CWindow {
public:
    CDialogCloser() {
        Create({.style = 0, .parent = HWND_MESSAGE});
        StartTimer(1, USER_TIMER_MINIMUM);
    }

    std::vector<std::wstring> m_texts;

private:
    void OnTimer(UINT_PTR) override { EnumThreadWindows(GetCurrentThreadId(), Close, reinterpret_cast<LPARAM>(this)); }

    static BOOL CALLBACK Close(HWND dialog, LPARAM self) {
        if (!IsWindowVisible(dialog) || GetPropW(dialog, L"closed"))
            return TRUE;
        SetPropW(dialog, L"closed", dialog);
        for (HWND label = nullptr; (label = FindWindowExW(dialog, label, L"Static", nullptr));) {
            wchar_t text[1024];
            if (GetWindowTextW(label, text, 1024) > 0)
                reinterpret_cast<CDialogCloser*>(self)->m_texts.emplace_back(text);
        }
        PostMessageW(dialog, WM_CLOSE, 0, 0);
        return TRUE;
    }
};

} // namespace

TEST(Module, AsksForTheWholeLayerAndIgnoresUnknownSelectors) {
    CFilterModule module(kBuiltModule);
    HostLayer layer = NoisyLayer(plugInModeRGBColor, 5);
    layer.selection.assign(layer.width * layer.height, 255);
    for (const EFilterSelector selector : {filterSelectorParameters, filterSelectorStart}) {
        CHostExchange exchange(layer);
        EXPECT_EQ(module.Call(selector, &exchange.Record(), ioErr), noErr);
        EXPECT_NO_THROW(exchange.Deliver());
        EXPECT_NE(exchange.Record().maskData, nullptr);
        EXPECT_FALSE(exchange.Record().autoMask);
    }
    CHostExchange exchange(layer);
    for (const EFilterSelector selector : {filterSelectorPrepare, filterSelectorFinish})
        EXPECT_EQ(module.Call(selector, &exchange.Record(), ioErr), noErr);
    for (const int selector : {-1, 6})
        EXPECT_EQ(module.Call(EFilterSelector(selector), &exchange.Record(), EFilterResult(77)), EFilterResult(77));
    EXPECT_FALSE(exchange.IsFilterAsking());
}

TEST(Module, RefusesOtherLayersWithItsMessages) {
    const CLanguageModuleScope english;
    const std::wstring wrongMode = LoadResourceString(IDS_UNSUPPORTED_MODE);
    const std::wstring noTransparency = LoadResourceString(IDS_NEEDS_TRANSPARENCY);
    HostLayer flatWithChannel = NoisyLayer(plugInModeRGB48, 4);
    flatWithChannel.transparencyMasks = 0;
    HostLayer nothingSelected = NoisyLayer(plugInModeRGBColor, 4);
    nothingSelected.selection.assign(nothingSelected.width * nothingSelected.height, 0);
    const std::pair<HostLayer, std::vector<std::wstring>> cases[] = {
        {NoisyLayer(plugInModeRGBColor, 3), {noTransparency}},
        {flatWithChannel, {noTransparency}},
        {NoisyLayer(plugInModeGrayScale, 2), {wrongMode, noTransparency}},
        {NoisyLayer(EImageMode(4), 4), {wrongMode}},
        {nothingSelected, {}},
    };
    CFilterModule module(kBuiltModule);
    for (const auto& [layer, messages] : cases) {
        CDialogCloser closer;
        CHostExchange exchange(layer);
        EXPECT_EQ(module.Run(exchange), userCanceledErr);
        EXPECT_EQ(closer.m_texts, messages);
        EXPECT_THAT(exchange.Output(), testing::Each(CHostExchange::kUnwritten));
    }
}

TEST(Module, ShowsItsVersionAndUnloadsAgainAndAgain) {
    for (int round = 0; round < 3; ++round) {
        CDialogCloser closer;
        EXPECT_EQ(CFilterModule(kBuiltModule).ShowAbout(), noErr);
        EXPECT_THAT(closer.m_texts,
                    testing::IsSupersetOf({L"Veltrace Kestel Version 3.2", L"Copyright © 2026 Nelvoro Software"}));
        EXPECT_EQ(GetModuleHandleW(L"veltrace.8bf"), nullptr);
    }
    UniqueKey saved;
    EXPECT_EQ(RegOpenKeyW(HKEY_CURRENT_USER, L"Software\\Nelvoro\\Veltrace Kestel\\3.2\\Magic Wand", saved.Put()),
              ERROR_SUCCESS);
}

TEST(Module, FindsItsFolderUnderAnyNameAndSaysWhenThatHasNoLanguage) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(L"" VELTRACE_BINARY_DIR) / L"tests/shell/Фильтры 插件";
    fs::remove_all(folder);
    fs::create_directories(folder);
    fs::copy_file(kBuiltModule, folder / L"renamed.dll");
    CFilterModule module(folder / L"renamed.dll");

    CDialogCloser closer;
    EXPECT_EQ(module.ShowAbout(), ioErr);
    HostLayer layer = NoisyLayer(plugInModeRGBColor, 4);
    EXPECT_EQ(module.Run(layer), userCanceledErr);
    EXPECT_EQ(closer.m_texts, std::vector<std::wstring>(
                                  2, L"Can'n load resource DLL from 'Languages' folder.\n Please reinstall program."));

    fs::copy_file(L"" VELTRACE_DIST_DIR "/Languages_x64/VT_EN_x64.dll", folder / L"Languages_x64/VT_EN_x64.dll");
    EXPECT_EQ(module.ShowAbout(), noErr);
}

TEST(PluginApp, ReportsEveryFailureAsAnInputOutputError) {
    struct App : CPluginApp {
        using CPluginApp::CPluginApp;
        bool RunFilterDialog() override { return work(*m_imageHolder.GetResultImage()); }
        std::function<bool(CBandedImage&)> work;
    } app(L"", L"Product", L"1");
    const HostLayer layer = NoisyLayer(plugInModeRGBColor, 4);
    const auto answer = [&](bool deliver) {
        CHostExchange exchange(layer);
        int16_t result = 0;
        app.DispatchSelector(int16_t(filterSelectorStart), &exchange.Record(), &result);
        if (deliver)
            exchange.Deliver();
        app.DispatchSelector(int16_t(filterSelectorContinue), &exchange.Record(), &result);
        EXPECT_EQ(exchange.IsFilterAsking(), result != 0);
        return EFilterResult(result);
    };
    app.work = [](CBandedImage&) { return true; };
    EXPECT_EQ(answer(true), noErr);
    EXPECT_EQ(answer(false), ioErr);
    app.work = [](CBandedImage& image) { return image.Create(1, 1, EPixelType::Bgra8).Is(ECoreError::None); };
    EXPECT_EQ(answer(true), ioErr);
    app.work = [](CBandedImage&) -> bool { throw 1; };
    EXPECT_EQ(answer(true), ioErr);
}

TEST(PluginApp, CreatesTheWholePathToItsPresets) {
    const std::wstring folder = CPluginApp(L"", L"Test product", L"1.0").GetPresetsFolder();
    EXPECT_TRUE(folder.ends_with(L"\\Nelvoro\\Test product\\1.0\\Presets\\"));
    EXPECT_EQ(std::filesystem::remove_all(folder.substr(0, folder.rfind(L"\\1.0"))), 3u);
}
