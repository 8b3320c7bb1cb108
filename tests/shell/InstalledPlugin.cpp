#include "InstalledPlugin.h"

#include <fstream>

#include "platform/ScopeExit.h"
#include "ui/dialogs/BrushToolMainDlg.h"

using enum EFilterSelector;

namespace {

constexpr const char* kEnglishPath = VELTRACE_DIST_DIR "/Languages_x64/VT_EN_x64.dll";
constexpr UINT kYourTurn = WM_APP;

// The dialog or message box that takes the user's input, or with `anyState` any dialog of this thread.
HWND FindDialog(bool anyState = false) {
    for (HWND dialog = nullptr; (dialog = FindWindowExW(nullptr, dialog, WC_DIALOG, nullptr));) {
        const bool ours = GetWindowThreadProcessId(dialog, nullptr) == GetCurrentThreadId();
        if (ours && (anyState || (IsWindowVisible(dialog) && IsWindowEnabled(dialog))))
            return dialog;
    }
    return nullptr;
}

// A module that is loaded as a plain data file is mapped as it is, and its handle is its address plus 1.
size_t OffsetIn(HMODULE module, const void* address) {
    return reinterpret_cast<uintptr_t>(address) - (reinterpret_cast<uintptr_t>(module) - 1);
}

std::vector<HRSRC> FindResources(HMODULE module, const wchar_t* type, const std::vector<UINT>& only) {
    std::vector<HRSRC> resources;
    for (const UINT id : only)
        resources.push_back(FindResourceW(module, MAKEINTRESOURCEW(id), type));
    const auto collect = [](HMODULE in, LPCWSTR ofType, LPWSTR name, LONG_PTR list) WINAPI {
        reinterpret_cast<std::vector<HRSRC>*>(list)->push_back(FindResourceW(in, name, ofType));
        return BOOL{TRUE};
    };
    if (only.empty())
        EnumResourceNamesW(module, type, collect, reinterpret_cast<LONG_PTR>(&resources));
    EXPECT_FALSE(resources.empty());
    return resources;
}

} // namespace

InstalledPlugin::InstalledPlugin() {
    std::filesystem::remove_all(m_folder);
    std::filesystem::create_directories(m_folder / L"Languages_x64");
    Install(EnglishModule());
    m_user.Create({.style = 0, .parent = HWND_MESSAGE});
    SetCursorPos(0, 0); // away from the window, so that only the test moves over it
    Load();
}

InstalledPlugin::~InstalledPlugin() = default;

// ---- Language modules

Bytes InstalledPlugin::EnglishModule() {
    std::ifstream file(kEnglishPath, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

std::vector<std::pair<size_t, size_t>> InstalledPlugin::PlacesOf(const wchar_t* type, const std::vector<UINT>& only) {
    const UniqueModule module(LoadLibraryExA(kEnglishPath, nullptr, LOAD_LIBRARY_AS_DATAFILE));
    std::vector<std::pair<size_t, size_t>> places;
    for (HRSRC resource : FindResources(module.Get(), type, only)) {
        places.emplace_back(OffsetIn(module.Get(), LockResource(LoadResource(module.Get(), resource))),
                            SizeofResource(module.Get(), resource));
    }
    return places;
}

// Each resource has a directory of its languages, which is emptied.
Bytes InstalledPlugin::ModuleWithout(std::initializer_list<const wchar_t*> types, const std::vector<UINT>& only) {
    Bytes bytes = EnglishModule();
    const UniqueModule module(LoadLibraryExA(kEnglishPath, nullptr, LOAD_LIBRARY_AS_DATAFILE));
    const auto* headers =
        reinterpret_cast<IMAGE_NT_HEADERS*>(&bytes[reinterpret_cast<IMAGE_DOS_HEADER*>(bytes.data())->e_lfanew]);
    const std::span sections(IMAGE_FIRST_SECTION(headers), headers->FileHeader.NumberOfSections);
    const size_t root =
        std::ranges::find(sections,
                          headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_RESOURCE].VirtualAddress,
                          &IMAGE_SECTION_HEADER::VirtualAddress)
            ->PointerToRawData;
    const auto directoryAt = [&](size_t offset) {
        return reinterpret_cast<IMAGE_RESOURCE_DIRECTORY*>(&bytes[root + offset]);
    };
    const auto entriesOf = [&](size_t offset) {
        IMAGE_RESOURCE_DIRECTORY* directory = directoryAt(offset);
        return std::span(reinterpret_cast<IMAGE_RESOURCE_DIRECTORY_ENTRY*>(directory + 1),
                         directory->NumberOfNamedEntries + directory->NumberOfIdEntries);
    };

    std::vector<size_t> doomed;
    for (const wchar_t* type : types) {
        for (HRSRC resource : FindResources(module.Get(), type, only))
            doomed.push_back(OffsetIn(module.Get(), resource) - root);
    }
    for (const auto& type : entriesOf(0)) {
        for (const auto& name : entriesOf(type.OffsetToDirectory)) {
            if (std::ranges::count(doomed, entriesOf(name.OffsetToDirectory).front().OffsetToData) != 0)
                directoryAt(name.OffsetToDirectory)->NumberOfIdEntries = 0;
        }
    }
    EXPECT_TRUE(bytes != EnglishModule());
    return bytes;
}

void InstalledPlugin::Install(const Bytes& module, const wchar_t* name) const {
    std::ofstream file(m_folder / L"Languages_x64" / name, std::ios::binary);
    EXPECT_TRUE(file.write(reinterpret_cast<const char*>(module.data()), std::ssize(module)));
}

// ---- The host

void InstalledPlugin::Unload() {
    m_application.reset();
}

void InstalledPlugin::Load() {
    m_application.emplace(std::filesystem::path(m_folder).make_preferred().wstring());
}

void InstalledPlugin::Start() {
    m_exchange.emplace(m_layer);
    Call(filterSelectorStart);
    m_exchange->Deliver();
}

EFilterResult InstalledPlugin::Call(EFilterSelector selector, Script script) {
    m_user.m_script = std::move(script);
    m_user.Post(kYourTurn);
    SetActiveWindow(m_hostWindow.Handle());
    int16_t result = 1;
    m_application->DispatchSelector(static_cast<int16_t>(selector), m_exchange ? &m_exchange->Record() : nullptr,
                                    &result);
    MSG unused;
    PeekMessageW(&unused, m_user.Handle(), kYourTurn, kYourTurn, PM_REMOVE);
    return static_cast<EFilterResult>(result);
}

EFilterResult InstalledPlugin::Invoke(Script script) {
    Start();
    const EFilterResult result = Call(filterSelectorContinue, std::move(script));
    ExpectHostIsSound(result);
    return result;
}

void InstalledPlugin::ExpectHostIsSound(EFilterResult result) const {
    EXPECT_TRUE(m_hostWindow.IsEnabled());
    EXPECT_EQ(FindDialog(true), nullptr);
    if (!m_exchange)
        return;
    EXPECT_EQ(m_exchange->Input(), m_layer.pixels);
    EXPECT_EQ(m_exchange->Output() == Bytes(m_layer.pixels.size(), CHostExchange::kUnwritten),
              result != EFilterResult::noErr);
}

// ---- The user

LRESULT InstalledPlugin::CUser::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != kYourTurn)
        return CWindow::WindowProc(message, wParam, lParam);

    if (auto* window = dynamic_cast<CBrushToolMainDlg*>(FromHandle(FindDialog()))) {
        const CScopeExit pressOk([window] { Choose(*window, IDOK); });
        if (m_script)
            m_script(*window);
    } else {
        CloseDialog();
    }
    return 0;
}

void InstalledPlugin::CloseDialog() {
    HWND dialog = FindDialog();
    RedrawWindow(dialog, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    PostMessageW(dialog, WM_CLOSE, 0, 0);
}

void InstalledPlugin::Choose(CBrushToolMainDlg& window, UINT command) {
    window.Send(WM_COMMAND, command);
}

void InstalledPlugin::Dab(CBrushToolMainDlg& window) {
    const POINT client = window.View()->ImageToClient({0, 0});
    for (const UINT message : {WM_LBUTTONDOWN, WM_LBUTTONUP})
        window.View()->Send(message, 0, MAKELPARAM(client.x, client.y));
    window.AwaitRun();
}
