// The fixture of the end-to-end tests: an editor that has loaded the built plug-in, and the steps they share.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "e2e/Layers.h"
#include "host/driver/User.h"

// The deliverable, unless VELTRACE_MODULE names another build of it.
inline std::wstring ModuleUnderTest() {
    const wchar_t* other = _wgetenv(L"VELTRACE_MODULE");
    return other ? other : L"" VELTRACE_DIST_DIR "/veltrace.8bf";
}

class PluginTest : public testing::Test {
protected:
    explicit PluginTest(const std::wstring& module = ModuleUnderTest()) : m_editor(module) {}

    // One whole invocation that ends with OK.
    HostLayer Edit(const HostLayer& layer, const std::function<void(CUser&)>& work) {
        CUser user(m_editor, layer);
        work(user);
        return user.Ok();
    }

    CEditor m_editor;
    const HostLayer m_scene = DiscLayer();
};

inline bool HostBuffersAreUntouched(const CUser& user, const HostLayer& layer) {
    return user.Exchange().Input() == layer.pixels &&
           user.Exchange().Output() == std::vector(layer.pixels.size(), CHostExchange::kUnwritten);
}

// Presses a button and waits for what follows from it.
inline void Use(const CUser& user, int button) {
    user.Press(button);
    user.WaitUntilIdle();
}

inline void Draw(const CUser& user, const std::vector<POINT>& points, EMouseButton button = EMouseButton::Left) {
    user.Stroke(points, button);
    user.WaitUntilIdle();
}

inline void Set(const CUser& user, int field, int value) {
    user.SetField(field, value);
    user.WaitUntilIdle();
}

// The usual strokes on the usual scene: green across the disc, red along the top.
inline void MarkScene(const CUser& user) {
    user.Press(IDC_TOOL_FOREGROUND_MARKER);
    user.Stroke({{90, 80}, {150, 80}});
    user.Press(IDC_TOOL_BACKGROUND_MARKER);
    user.Stroke({{10, 10}, {230, 10}});
}

inline void CutOut(const CUser& user, int tool = IDC_TOOL_MAGIC_WAND) {
    MarkScene(user);
    user.Press(tool);
    Use(user, IDC_PANEL_RUN);
}
