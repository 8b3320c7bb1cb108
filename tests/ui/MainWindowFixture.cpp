#include "MainWindowTest.h"

namespace {

CBandedImage DiscImage(int side) {
    CBandedImage image = NoiseImage(side, side, EPixelType::Bgra8);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            uint8_t* pixel = image.Row(y) + x * 4;
            const bool onDisc = std::hypot(x - side / 2, y - side / 2) < side / 3;
            pixel[0] = pixel[0] % 8 + (onDisc ? 30 : 200);
            pixel[1] = pixel[1] % 8 + 60;
            pixel[2] = pixel[2] % 8 + (onDisc ? 200 : 30);
            pixel[3] = 255;
        }
    }
    return image;
}

} // namespace

MainWindowTest::MainWindowTest() {
    SetCursorPos(0, 0); // away from the window, so that only the test moves over it
    m_layer.Load(DiscImage(kLayerSide));
    m_services.images = &m_layer;
    m_services.tools = {.genericPanel = &m_genericPanel,
                        .magicWand = {&m_magicWand, &m_magicWandPanel},
                        .defringe = {&m_defringe, &m_defringePanel},
                        .eraser = {&m_eraser, &m_eraserPanel},
                        .magicFill = {&m_magicFill, &m_magicFillPanel},
                        .refineMask = {&m_refineMask, &m_refineMaskPanel},
                        .deleteMarks = {&m_deleteMarks, &m_deleteMarksPanel}};
}

CBrushToolMainDlg& MainWindowTest::Construct() {
    m_dialog.reset();
    m_dialog = std::make_unique<CBrushToolMainDlg>(m_services);
    return *m_dialog;
}

void MainWindowTest::Open() {
    if (!m_dialog || m_dialog->View())
        Construct();
    if (!m_dialog->Create(IDD_MAIN, nullptr))
        throw std::runtime_error("the main window did not open");
    m_dialog->Show();
    View().SetZoom(1, kNoAnchor);
    PumpMessages();
}

int MainWindowTest::RunModal(const std::function<void()>& work) {
    Construct();
    const CDeferredAction action([&] {
        View().SetZoom(1, kNoAnchor);
        work();
    });
    return m_dialog->DoModal();
}

void MainWindowTest::Click(UINT control) const {
    const CWindow* parent = m_dialog->Item(control) ? static_cast<CWindow*>(m_dialog.get()) : m_dialog->Panel();
    ASSERT_TRUE(parent->Item(control)) << control;
    parent->Send(WM_COMMAND, MAKEWPARAM(control, BN_CLICKED), reinterpret_cast<LPARAM>(parent->Item(control)));
}

void MainWindowTest::Use(UINT control) const {
    Click(control);
    WaitUntilIdle();
}

void MainWindowTest::WaitUntilIdle() const {
    ASSERT_TRUE(PumpUntil([this] { return !m_dialog->IsRunUnderWay(); }));
    m_dialog->UpdateChildControls();
}

void MainWindowTest::Tick() const {
    constexpr WPARAM kPollTimer = 2;
    View().Send(WM_TIMER, kPollTimer);
}

void MainWindowTest::Type(UINT field, const wchar_t* text) const {
    ASSERT_TRUE(SetDlgItemTextW(m_dialog->Panel()->Item(field), IDC_EDITNUM_EDIT, text));
}

void MainWindowTest::AnswerMessageBox(int button, const std::function<void()>& action,
                                      const std::function<void()>& meanwhile) const {
    const auto box = [this] { return GetLastActivePopup(m_dialog->Handle()); };
    bool answered = false;
    const CDeferredAction answer(
        [&] {
            HWND window = box();
            if (meanwhile)
                meanwhile();
            answered = true;
            SendMessageW(window, WM_COMMAND, button, 0);
        },
        [&] { return GetDlgItem(box(), button) && box() != m_dialog->Handle(); });
    action();
    EXPECT_TRUE(answered);
}

void MainWindowTest::SendMouse(UINT message, UINT keys, POINT at) const {
    const POINT client = View().ImageToClient(at);
    View().Send(message, keys, MAKELPARAM(client.x, client.y));
}

void MainWindowTest::Press(EMouse button, POINT at, UINT keys) const {
    const bool left = button == EMouse::Left;
    SendMouse(left ? WM_LBUTTONDOWN : WM_RBUTTONDOWN, keys | (left ? MK_LBUTTON : MK_RBUTTON), at);
}

void MainWindowTest::MoveTo(POINT at, UINT keys) const {
    SendMouse(WM_MOUSEMOVE, keys, at);
}

void MainWindowTest::Release(EMouse button, POINT at) const {
    SendMouse(button == EMouse::Left ? WM_LBUTTONUP : WM_RBUTTONUP, 0, at);
}

void MainWindowTest::Drag(EMouse button, POINT from, POINT to) const {
    Press(button, from);
    MoveTo(to, button == EMouse::Left ? MK_LBUTTON : MK_RBUTTON);
    Release(button, to);
}

void MainWindowTest::Dab(POINT at, EMouse button) const {
    Drag(button, at, {at.x + 4, at.y});
    WaitUntilIdle();
}
