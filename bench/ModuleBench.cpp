// The built module in a host, from the host's side. The peak memory includes the host's copies of the layer.
#include <optional>
#include <stdexcept>

#include "bench/Bench.h"
#include "bench/Scenes.h"
#include "host/driver/User.h"

namespace {

HostLayer MakeEllipseLayer(const CBench& bench) {
    const CBandedImage picture = MakeEllipsePicture(bench.Width(), bench.Height());
    HostLayer layer{bench.Width(), bench.Height()};
    layer.pixels.reserve(layer.RowBytes() * layer.height);
    for (int y = 0; y < layer.height; ++y)
        layer.pixels.insert(layer.pixels.end(), picture.Row(y), picture.Row(y) + layer.RowBytes());
    return layer;
}

// With the default options, whatever an earlier invocation has stored.
const wchar_t* ModuleWithDefaults() {
    UniqueKey empty;
    const std::wstring name = L"Software\\Veltrace benchmark " + std::to_wstring(GetCurrentProcessId());
    RegCreateKeyExW(HKEY_CURRENT_USER, name.c_str(), 0, nullptr, REG_OPTION_VOLATILE, KEY_ALL_ACCESS, nullptr,
                    empty.Put(), nullptr);
    RegOverridePredefKey(HKEY_CURRENT_USER, empty.Get());
    return L"" VELTRACE_DIST_DIR "/veltrace.8bf";
}

void Require(EFilterResult result, EFilterResult expected) {
    if (result != expected)
        throw std::runtime_error("the filter answers " + std::to_string(static_cast<int>(result)));
}

void CutOut(const CUser& user, const HostLayer& layer) {
    user.Press(IDC_TOOL_FOREGROUND_MARKER);
    user.Stroke({{layer.width / 3, layer.height / 2}, {layer.width * 2 / 3, layer.height / 2}});
    user.Press(IDC_TOOL_BACKGROUND_MARKER);
    user.Stroke({{layer.width / 10, layer.height / 20}, {layer.width * 9 / 10, layer.height / 20}});
    user.Press(IDC_TOOL_MAGIC_WAND);
    user.Press(IDC_PANEL_RUN);
    user.WaitUntilIdle();
}

void PressOk(const CUser& user) {
    user.Press(IDOK);
    Require(user.Editor().AwaitReturn(), EFilterResult::noErr);
}

const CBenchCase kOpen("module/Continue to the painted window", [](CBench& bench) {
    CEditor editor(ModuleWithDefaults());
    const HostLayer layer = MakeEllipseLayer(bench);
    CHostExchange exchange(layer);
    const auto close = [&] {
        if (editor.HasReturned())
            return;
        PostMessageW(editor.FrontDialog(), WM_CLOSE, 0, 0);
        Require(editor.AwaitReturn(), EFilterResult::userCanceledErr);
    };
    const auto open = [&] {
        editor.Invoke(exchange);
        editor.Act([&] { RedrawWindow(editor.FrontDialog(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN); });
    };
    bench.Measure(open, close);
    close();
});

const CBenchCase kOk("module/OK to the host's return", [](CBench& bench) {
    CEditor editor(ModuleWithDefaults());
    const HostLayer layer = MakeEllipseLayer(bench);
    std::optional<CUser> user;
    bench.Measure([&] { PressOk(*user); }, [&] { CutOut(user.emplace(editor, layer), layer); });
});

const CBenchCase kWholeJob("module/strokes, Magic Wand and OK", [](CBench& bench) {
    CEditor editor(ModuleWithDefaults());
    const HostLayer layer = MakeEllipseLayer(bench);
    std::optional<CUser> user;
    const auto job = [&] {
        CutOut(*user, layer);
        PressOk(*user);
    };
    bench.Measure(job, [&] { user.emplace(editor, layer); });

    const std::vector<uint8_t> output = user->Exchange().Output();
    CheckCutOut(layer.width, layer.height, [&](int y) { return &output[y * layer.RowBytes()]; });
});

} // namespace
