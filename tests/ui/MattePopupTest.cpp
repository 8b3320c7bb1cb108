#include "MainWindowTest.h"
#include "Popups.h"

namespace {

class MattePopup : public MainWindowTest {
protected:
    // Transparent, so that the view shows nothing but the matte.
    MattePopup() {
        for (int y = 0; y < kLayerSide; ++y)
            std::fill_n(m_layer.result.Row(y), kLayerSide * 4, 0);
    }

    // No message is let in: the window manager's late word on the focus would close the popup.
    void ClickMatteButton(bool inCorner) const {
        const CWindow& button = *CWindow::FromHandle(m_dialog->Item(IDC_VIEW_MATTE));
        const SIZE size = button.ClientSize();
        const LPARAM point = inCorner ? MAKELPARAM(size.cx - 3, size.cy - 3) : MAKELPARAM(3, 3);
        button.Send(WM_LBUTTONDOWN, MK_LBUTTON, point);
        button.Send(WM_LBUTTONUP, 0, point);
    }

    static const CWindow& Popup() {
        HWND window = nullptr;
        do
            window = FindWindowExW(nullptr, window, WC_DIALOG, nullptr);
        while (window && !(GetDlgItem(window, IDC_SWATCH_CUSTOM) && CWindow::FromHandle(window)));
        return *CWindow::FromHandle(window);
    }

    COLORREF ShownMatte() const {
        const POINT at = View().ImageToClient(kOnDisc);
        return CaptureWindow(View().Handle()).At(at.x, at.y);
    }

    void PickRed(const std::function<void()>& open, const wchar_t* red, UINT button) const {
        InPopup(open, [&](HWND picker) {
            EXPECT_FALSE(Popup().IsVisible());
            SetDlgItemTextW(picker, IDC_PICKER_RED, red);
            Notify(picker, button);
        });
        PumpMessages();
    }
};

TEST_F(MattePopup, DropsDownFromTheButtonsCornerAndShowsEachSwatchAtOnce) {
    Open();
    ClickMatteButton(false);
    EXPECT_EQ(ShownMatte(), RGB(192, 192, 192));
    EXPECT_FALSE(Popup().IsVisible());

    ClickMatteButton(true);
    const std::pair<UINT, COLORREF> swatches[] = {{IDC_SWATCH_CYAN, 0x8CA05A},  {IDC_SWATCH_GRAY, 0xC0C0C0},
                                                  {IDC_SWATCH_BLACK, 0x000000}, {IDC_SWATCH_WHITE, 0xFFFFFF},
                                                  {IDC_SWATCH_GREEN, 0x00FF00}, {IDC_SWATCH_BLUE, 0xFF0000},
                                                  {IDC_SWATCH_RED, 0x0000FF}};
    for (const auto& [swatch, color] : swatches) {
        Notify(Popup().Handle(), swatch);
        EXPECT_EQ(ShownMatte(), color);
        for (const auto& other : swatches)
            EXPECT_EQ(Popup().IsItemChecked(other.first), other.first == swatch);
    }

    RECT wider = m_dialog->WindowRect();
    wider.right += 100;
    m_dialog->Move(wider);
    const RECT button = CWindow::FromHandle(m_dialog->Item(IDC_VIEW_MATTE))->WindowRect();
    EXPECT_TRUE(Popup().IsVisible());
    EXPECT_EQ(Popup().WindowRect().left, button.left);
    EXPECT_EQ(Popup().WindowRect().top, button.bottom + 1);

    Click(IDC_VIEW_RESULT);
    EXPECT_FALSE(Popup().IsVisible());
    wider.right += 50;
    m_dialog->Move(wider);
    EXPECT_FALSE(Popup().IsVisible()) << "a view button closed it for good";
    ClickMatteButton(false);
    EXPECT_EQ(ShownMatte(), RGB(255, 0, 0));
    EXPECT_FALSE(Popup().IsVisible());

    Click(IDC_VIEW_MASK);
    ClickMatteButton(true);
    EXPECT_TRUE(Popup().IsVisible()) << "the first click in the corner opens it again";
}

TEST_F(MattePopup, ClosesOnAClickElsewhereOrOnItsButton) {
    Open();
    ClickMatteButton(true);
    Popup().Send(WM_ACTIVATE, WA_INACTIVE);
    EXPECT_FALSE(Popup().IsVisible());

    ClickMatteButton(true);
    const RECT button = CWindow::FromHandle(m_dialog->Item(IDC_VIEW_MATTE))->WindowRect();
    SetCursorPos(button.right - 3, button.bottom - 3);
    Popup().Send(WM_ACTIVATE, WA_INACTIVE);
    EXPECT_TRUE(Popup().IsVisible()) << "the click that is on its way closes it";
    ClickMatteButton(true);
    EXPECT_FALSE(Popup().IsVisible());
}

TEST_F(MattePopup, TheCustomColourIsPickedAndRemembered) {
    const auto chooseCustom = [this] {
        ClickMatteButton(true);
        return [] { Notify(Popup().Handle(), IDC_SWATCH_CUSTOM); };
    };
    const COLORREF picked = RGB(17, 0xA0, 0x8C);
    Open();
    PickRed(chooseCustom(), L"17", IDOK);
    EXPECT_EQ(ShownMatte(), picked);
    Click(IDC_VIEW_RESULT);
    ClickMatteButton(false);
    EXPECT_EQ(ShownMatte(), picked) << "and no picker opened";

    Open();
    PickRed(chooseCustom(), L"99", IDCANCEL);
    EXPECT_EQ(ShownMatte(), picked);

    // From the list, a cancelled picker leaves the view alone.
    m_dialog->ApplyMatte(2);
    m_dialog->SendToItem(IDC_MATTE_LIST, LB_SETCURSEL, CBrushToolMainDlg::kCustomMatte + 1);
    PickRed([this] { Notify(m_dialog->Handle(), IDC_MATTE_LIST, LBN_SELCHANGE); }, L"99", IDCANCEL);
    EXPECT_EQ(ShownMatte(), RGB(0, 0, 0));
}

} // namespace
