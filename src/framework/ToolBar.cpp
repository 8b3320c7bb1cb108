#include "framework/ToolBar.h"

#include <commctrl.h>

#include <algorithm>
#include <optional>
#include <span>

#include "framework/CommandUI.h"
#include "framework/Resources.h"

namespace {

struct ToolBarResource {
    WORD pictureWidth;
    WORD pictureHeight;
    // 0 is a separator.
    std::span<const WORD> commands;
};

// The resource is a run of words: the version, a picture's width and height, a count, and the commands.
std::optional<ToolBarResource> FindToolBar(UINT id) {
    constexpr WORD kToolBarType = 241;
    constexpr WORD kVersion = 1;
    constexpr size_t kHeaderWords = 4;
    const ResourceBytes bytes = FindResourceBytes(id, MAKEINTRESOURCEW(kToolBarType));
    const std::span words(reinterpret_cast<const WORD*>(bytes.data()), bytes.size() / sizeof(WORD));
    if (words.size() < kHeaderWords || words[0] != kVersion || words[3] > words.size() - kHeaderWords)
        return std::nullopt;
    return ToolBarResource{words[1], words[2], words.subspan(kHeaderWords, words[3])};
}

class CToolButtonUI : public CCommandUI {
public:
    CToolButtonUI(UINT id, const CToolBar& bar) : CCommandUI(id, nullptr), m_bar(bar) {}

    void SetCheck(bool checked) override { m_bar.Send(TB_CHECKBUTTON, Id(), checked); }

protected:
    void ApplyEnabled(bool enable) override { m_bar.Send(TB_ENABLEBUTTON, Id(), enable); }

private:
    const CToolBar& m_bar;
};

WPARAM CountButtons(const CToolBar& bar) {
    return static_cast<WPARAM>(bar.Send(TB_BUTTONCOUNT));
}

TBBUTTON GetButton(const CToolBar& bar, WPARAM index) {
    TBBUTTON button = {};
    bar.Send(TB_GETBUTTON, index, reinterpret_cast<LPARAM>(&button));
    return button;
}

} // namespace

bool CToolBar::Create(HWND parent, DWORD style, UINT id) {
    constexpr DWORD kStaysPut = CCS_NORESIZE | CCS_NOPARENTALIGN | CCS_NODIVIDER;
    if (!CWindow::Create({.className = TOOLBARCLASSNAMEW, .style = style | kStaysPut, .parent = parent, .id = id}))
        return false;
    Send(TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON));
    return true;
}

bool CToolBar::LoadToolBar(UINT resourceId) {
    const std::optional<ToolBarResource> resource = FindToolBar(resourceId);
    m_pictures = LoadFaceBitmap(resourceId);
    if (!HasWindow() || !resource || !m_pictures)
        return false;
    Send(TB_SETBITMAPSIZE, 0, MAKELPARAM(resource->pictureWidth, resource->pictureHeight));
    const auto pictures = std::ranges::count_if(resource->commands, [](WORD command) { return command != 0; });
    TBADDBITMAP bitmap = {nullptr, reinterpret_cast<UINT_PTR>(m_pictures.Get())};
    auto picture =
        static_cast<int>(Send(TB_ADDBITMAP, static_cast<WPARAM>(pictures), reinterpret_cast<LPARAM>(&bitmap)));
    if (picture < 0)
        return false;
    for (const WORD command : resource->commands) {
        TBBUTTON button = {};
        button.idCommand = command;
        button.fsState = TBSTATE_ENABLED;
        button.fsStyle = command == 0 ? BTNS_SEP : BTNS_BUTTON;
        button.iBitmap = command == 0 ? 0 : picture++;
        button.iString = -1;
        if (!Send(TB_ADDBUTTONSW, 1, reinterpret_cast<LPARAM>(&button)))
            return false;
    }
    return true;
}

SIZE CToolBar::CalcFixedLayout(bool horizontal) {
    const WPARAM count = CountButtons(*this);
    // The control wraps its buttons to its width.
    const LONG buttonWidth = LOWORD(Send(TB_GETBUTTONSIZE));
    const LONG width = horizontal ? buttonWidth * static_cast<LONG>(count) : buttonWidth;
    SetWindowPos(Handle(), nullptr, 0, 0, width, ClientSize().cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    Send(TB_AUTOSIZE);

    SIZE size = {};
    for (WPARAM index = 0; index < count; ++index) {
        RECT item = {};
        Send(TB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&item));
        size = {std::max(size.cx, item.right), std::max(size.cy, item.bottom)};
    }
    return size;
}

void CToolBar::UpdateButtons(CWindow& target, bool disableUnhandled) {
    for (WPARAM index = 0; index < CountButtons(*this); ++index) {
        const TBBUTTON button = GetButton(*this, index);
        if ((button.fsStyle & BTNS_SEP) == 0)
            CToolButtonUI(static_cast<UINT>(button.idCommand), *this).Update(target, disableUnhandled);
    }
}
