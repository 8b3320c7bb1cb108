// An owner-drawn push or toggle button that tracks the pointer itself, themed or classic.
#pragma once

#include "framework/Controls.h"

// The push-button states of the "BUTTON" theme class.
enum class EButtonState { Normal = 1, Hot = 2, Pressed = 3, Disabled = 4, Defaulted = 5 };

// Themed drawing of all push buttons; off at start. Loading switches it on, and answers whether that worked.
bool LoadButtonThemes();
void EnableButtonThemes(bool on);

// Face and frame. Only the classic look has a focus rectangle; the themed one has the defaulted state.
void DrawButtonFrame(HDC dc, EButtonState state, const RECT& rect, bool focused);

// It takes over a dialog's button by SubclassDlgItem, and reports clicks with BN_CLICKED.
class CXPButton : public CButton {
public:
    // Mouse clicks invert m_checked, which is then drawn as pressed. Subclassing decides it from the
    // button's type (check boxes and the like are toggles); the owner may set it afterwards.
    bool m_toggle = false;
    // Set it with SetCheck, which repaints.
    bool m_checked = false;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void PreSubclassWindow() override;
    void DrawItem(const DRAWITEMSTRUCT& item) override;
    bool OnEraseBackground(HDC dc) override;
    void OnEnable(bool enabled) override;
    void OnKillFocus(HWND next) override;
    void OnCaptureChanged(HWND next) override;
    void OnMouseMove(UINT keys, POINT point) override;
    void OnLButtonDown(UINT keys, POINT point) override;
    void OnLButtonDblClk(UINT keys, POINT point) override;
    void OnLButtonUp(UINT keys, POINT point) override;

    // Never Defaulted.
    EButtonState StateOf(const DRAWITEMSTRUCT& item) const;

    bool m_pressed = false;   // the left button went down here and the pointer is over the button
    bool m_mouseDown = false; // the left button went down here and is still down
    bool m_hot = false;       // the pointer is over the button
    bool m_captured = false;

private:
    void OnCancelMode();
    LRESULT OnSetCheck(bool checked);

    void DrawWindowText(HDC dc) const;
    void Capture();
    void Uncapture();
    void BecomeIdle();
    void Repaint() const;
};
