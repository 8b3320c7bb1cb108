// The real application object in a plug-in folder of its own, invoked by a host that has a window.
#pragma once

#include <filesystem>
#include <optional>

#include "Layers.h"
#include "shell/TarnwickApp.h"
#include "support/TestImages.h"
#include "support/WindowTest.h"

class CBrushToolMainDlg;

class InstalledPlugin : public WindowTest {
protected:
    using Script = std::function<void(CBrushToolMainDlg& window)>;

    InstalledPlugin();
    ~InstalledPlugin() override;

    static Bytes EnglishModule();
    // The offset and size of its resources of one type: of all, or of those with `only` these ids.
    static std::vector<std::pair<size_t, size_t>> PlacesOf(const wchar_t* type, const std::vector<UINT>& only = {});
    // The English module, in which these resources cannot be found.
    static Bytes ModuleWithout(std::initializer_list<const wchar_t*> types, const std::vector<UINT>& only = {});
    void Install(const Bytes& module, const wchar_t* name = L"VT_EN_x64.dll") const;

    // As when the host unloads the plug-in and loads it again.
    void Unload();
    void Load();

    // Readies the host's buffers for Continue.
    void Start();
    // Works the main window by the script and presses OK. Any other dialog is closed. Allocates nothing itself.
    EFilterResult Call(EFilterSelector selector, Script script = nullptr);
    // Start, Continue and ExpectHostIsSound.
    EFilterResult Invoke(Script script);
    // The host's window works, none of the plug-in's is left, and only a success has written anything.
    void ExpectHostIsSound(EFilterResult result) const;

    static void Choose(CBrushToolMainDlg& window, UINT command);
    // Paints the dialog or message box in front, and cancels it.
    static void CloseDialog();
    // A click on the picture's first pixel, and the wait for its run.
    static void Dab(CBrushToolMainDlg& window);

    const std::filesystem::path m_folder = L"" VELTRACE_BINARY_DIR "/tests/shell/installed/";
    const HostLayer m_layer = NoisyLayer(EImageMode::plugInModeRGBColor, 4);
    std::optional<CHostExchange> m_exchange;
    std::optional<CTarnwickApp> m_application;

private:
    class CUser : public CWindow {
    public:
        Script m_script;

    protected:
        LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    };

    CTestFrame m_hostWindow;
    CUser m_user;
};
