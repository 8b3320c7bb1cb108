#include "host/driver/User.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

constexpr WPARAM kOptionPollTimer = 2; // the view's
constexpr WPARAM kSettleTimer = 25;    // a numeric field's
constexpr WORD kFromAccelerator = 1;

SIZE ClientSizeOf(HWND window) {
    RECT client = {};
    GetClientRect(window, &client);
    return {client.right, client.bottom};
}

std::wstring TextOf(HWND window) {
    std::wstring text(SendMessageW(window, WM_GETTEXTLENGTH, 0, 0), L'\0');
    SendMessageW(window, WM_GETTEXT, text.size() + 1, reinterpret_cast<LPARAM>(text.data()));
    return text;
}

// In the dialog itself, or on one of its panels or pages.
HWND FindVisibleControl(HWND dialog, int id) {
    HWND control = GetDlgItem(dialog, id);
    for (HWND page = nullptr; !IsWindowVisible(control); control = GetDlgItem(page, id)) {
        page = FindWindowExW(dialog, page, WC_DIALOG, nullptr);
        if (!page)
            return nullptr;
    }
    return control;
}

void Click(HWND button) {
    const LPARAM inside = MAKELPARAM(2, 2);
    SendMessageW(button, WM_LBUTTONDOWN, MK_LBUTTON, inside);
    SendMessageW(button, WM_LBUTTONUP, 0, inside);
}

// The window opens with the picture fitted to the room that the scroll bars of its full size leave.
double FitZoom(HWND view, SIZE image) {
    const SIZE client = ClientSizeOf(view);
    const SIZE narrowed = {client.cx - GetSystemMetrics(SM_CXVSCROLL), client.cy - GetSystemMetrics(SM_CYHSCROLL)};
    const LONG width = image.cy > (image.cx > client.cx ? narrowed.cy : client.cy) ? narrowed.cx : client.cx;
    const LONG height = image.cx > width ? narrowed.cy : client.cy;
    return std::min(static_cast<double>(width) / image.cx, static_cast<double>(height) / image.cy);
}

int ScrollPosition(HWND view, int bar) {
    const LONG style = bar == SB_HORZ ? WS_HSCROLL : WS_VSCROLL;
    return (GetWindowLongW(view, GWL_STYLE) & style) != 0 ? GetScrollPos(view, bar) : 0;
}

} // namespace

CUser::CUser(CEditor& editor, HostLayer layer, SIZE shownSize)
    : m_editor(editor),
      m_layer(std::move(layer)),
      m_exchange(m_layer),
      m_shownSize(shownSize.cx > 0 ? shownSize : SIZE{m_layer.width, m_layer.height}) {
    m_editor.Invoke(m_exchange);
    m_editor.Act([this] {
        m_window = m_editor.FrontDialog();
        m_view = Find(IDC_IMAGE_VIEW);
        m_fitZoom = FitZoom(m_view, m_shownSize);
        UpdateWindow(m_view);
    });
    if (!m_view)
        throw std::runtime_error("the filter opens no main window, and answers " +
                                 std::to_string(static_cast<int>(Cancel())));
}

CUser::~CUser() {
    try {
        Cancel();
    } catch (const std::exception& error) {
        AbandonProcess(error.what());
    }
}

// ---- Controls

HWND CUser::Find(int id) const {
    HWND front = m_editor.FrontDialog();
    return front ? FindVisibleControl(front, id) : nullptr;
}

HWND CUser::FindUsable(int id) const {
    HWND control = Find(id);
    return IsWindowEnabled(control) ? control : nullptr;
}

bool CUser::TryPress(int id) const {
    bool pressed = false;
    m_editor.Act([this, id, &pressed] {
        if (HWND button = FindUsable(id)) {
            pressed = true; // now, since the click may outlast this function
            Click(button);
        }
    });
    return pressed;
}

void CUser::Press(int id) const {
    WaitUntil("button " + std::to_string(id) + " can be pressed", [&] { return TryPress(id); });
}

bool CUser::TryType(int id, const std::wstring& text) const {
    return m_editor.Ask([&] {
        HWND field = FindUsable(id);
        if (field) {
            SetFocus(field);
            SendMessageW(field, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
        }
        return field != nullptr;
    });
}

void CUser::SetField(int id, int value) const {
    WaitUntil("field " + std::to_string(id) + " can be set", [&] { return TryType(id, std::to_wstring(value)); });
}

void CUser::Shortcut(int command) const {
    PostMessageW(m_window, WM_COMMAND, MAKEWPARAM(command, kFromAccelerator), 0);
    m_editor.Act([] {});
}

void CUser::WaitForPopup() const {
    WaitUntil("a dialog opens", [this] {
        HWND front = m_editor.FrontDialog();
        return front && front != m_window;
    });
}

void CUser::Answer(int id) const {
    WaitForPopup();
    HWND popup = m_editor.FrontDialog();
    Press(id);
    WaitUntil("the dialog closes", [popup] { return !IsWindow(popup); });
}

std::wstring CUser::Text(int id) const {
    return m_editor.Ask([&] { return TextOf(Find(id)); });
}

bool CUser::IsEnabled(int id) const {
    return m_editor.Ask([&] { return FindUsable(id) != nullptr; });
}

bool CUser::IsChecked(int id) const {
    return m_editor.Ask([&] { return SendMessageW(Find(id), BM_GETCHECK, 0, 0) == BST_CHECKED; });
}

// ---- The view

// In one piece, so that nothing else can take the capture in the middle.
void CUser::Stroke(const std::vector<POINT>& points, EMouseButton button) const {
    const bool left = button == EMouseButton::Left;
    const WPARAM held = left ? MK_LBUTTON : MK_RBUTTON;
    m_editor.Act([&] {
        const auto send = [this](UINT message, WPARAM keys, POINT point) {
            const POINT client = ToClient(point);
            SendMessageW(m_view, message, keys, MAKELPARAM(client.x, client.y));
        };
        send(left ? WM_LBUTTONDOWN : WM_RBUTTONDOWN, held, points.front());
        for (size_t i = 1; i < points.size(); ++i)
            send(WM_MOUSEMOVE, held, points[i]);
        send(left ? WM_LBUTTONUP : WM_RBUTTONUP, 0, points.back());
    });
}

void CUser::Mouse(UINT message, POINT client, WPARAM keys) const {
    PostMessageW(m_view, message, keys, MAKELPARAM(client.x, client.y));
    m_editor.Act([] {});
}

void CUser::Wheel(int notches, POINT client) const {
    POINT screen = client;
    ClientToScreen(m_view, &screen);
    for (int i = 0; i < std::abs(notches); ++i)
        Mouse(WM_MOUSEWHEEL, screen, MAKEWPARAM(0, notches > 0 ? WHEEL_DELTA : -WHEEL_DELTA));
}

void CUser::Resize(SIZE windowSize) const {
    m_editor.Act([&] {
        SetWindowPos(m_window, nullptr, 0, 0, windowSize.cx, windowSize.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    });
}

int CUser::ZoomPercent() const {
    return std::stoi(TextOf(GetDlgItem(m_window, IDC_ZOOM_TEXT)));
}

// The percentage is truncated, but the zoom is the fitting one or a step: 1/n, 2/3, or a whole percentage.
double CUser::Zoom() const {
    const int percent = ZoomPercent();
    if (percent == static_cast<int>(m_fitZoom * 100))
        return m_fitZoom;
    if (percent >= 100)
        return percent / 100.0;
    return percent > 50 ? 2.0 / 3 : 1 / std::round(100.0 / percent);
}

POINT CUser::ToClient(POINT image) const {
    const double zoom = Zoom();
    const auto along = [zoom](LONG at, LONG length, LONG room, int scrolled) {
        const LONG margin = std::max(0L, room - static_cast<LONG>(std::ceil(length * zoom))) / 2;
        return static_cast<LONG>((at + 0.5) * zoom) + margin - scrolled;
    };
    const SIZE client = ClientSizeOf(m_view);
    return {along(image.x, m_shownSize.cx, client.cx, ScrollPosition(m_view, SB_HORZ)),
            along(image.y, m_shownSize.cy, client.cy, ScrollPosition(m_view, SB_VERT))};
}

COLORREF CUser::ColorAt(POINT image) const {
    return m_editor.Ask([&] {
        UpdateWindow(m_view);
        const POINT client = ToClient(image);
        HDC dc = GetDC(m_view);
        const COLORREF color = GetPixel(dc, client.x, client.y);
        ReleaseDC(m_view, dc);
        return color;
    });
}

// ---- Time

bool CUser::IsRunning() const {
    return m_editor.Ask([this] { return !IsWindowEnabled(GetDlgItem(m_window, IDOK)); });
}

// One poll sees a change, and the next that it has stood still.
void CUser::SkipDelays() const {
    m_editor.Act([this] {
        const auto settle = [](HWND control, LPARAM) WINAPI -> BOOL {
            if (GetDlgCtrlID(control) == IDC_EDITNUM_EDIT)
                SendMessageW(control, WM_TIMER, kSettleTimer, 0);
            return TRUE;
        };
        EnumChildWindows(GetDlgItem(m_window, IDC_PANEL), settle, 0);
        SendMessageW(m_view, WM_TIMER, kOptionPollTimer, 0);
        SendMessageW(m_view, WM_TIMER, kOptionPollTimer, 0);
    });
}

void CUser::WaitUntilIdle() const {
    SkipDelays();
    WaitUntil("the run ends", [this] { return !IsRunning(); });

    // The window puts all its buttons right when it idles, which shows on one that is wrongly checked.
    HWND probe = GetDlgItem(m_window, IDC_START_OVER);
    m_editor.Act([probe] { SendMessageW(probe, BM_SETCHECK, BST_CHECKED, 0); });
    WaitUntil("the window idles", [probe] { return SendMessageW(probe, BM_GETCHECK, 0, 0) == BST_UNCHECKED; });
    m_editor.Act([this] { RedrawWindow(m_window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN); });
}

// ---- The end

HostLayer CUser::Ok() {
    WaitUntilIdle();
    Press(IDOK);
    if (const EFilterResult result = m_editor.AwaitReturn(); result != EFilterResult::noErr)
        throw std::runtime_error("after OK the filter answers " + std::to_string(static_cast<int>(result)));
    HostLayer output = m_layer;
    output.pixels = m_exchange.Output();
    return output;
}

EFilterResult CUser::Cancel() {
    bool again = false;
    WaitUntil("Cancel closes the window", [&] {
        m_editor.Act([&] {
            if (std::exchange(again, true))
                ReleaseCapture(); // the window stays until a pan has ended
            if (HWND front = m_editor.FrontDialog())
                PostMessageW(front, WM_CLOSE, 0, 0);
        });
        return m_editor.HasReturned();
    });
    return m_editor.AwaitReturn();
}
