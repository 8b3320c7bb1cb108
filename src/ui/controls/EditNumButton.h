// The drop button of a numeric field. A press on it opens the slider for the length of one drag.
#pragma once

#include "framework/Controls.h"
#include "ui/controls/EditNumSlider.h"

class CEditNum;
class CThemeSwitch;

// Themed drawing of all numeric fields. It turns itself off the first time that a drop button finds no theme.
CThemeSwitch& EditNumThemes();

class CEditNumButton : public CButton {
public:
    explicit CEditNumButton(CEditNum& field) : m_field(field), m_slider(field) {}

    // The open slider's window, or null.
    HWND Popup() const { return m_slider.Handle(); }

protected:
    void PreSubclassWindow() override;
    void DrawItem(const DRAWITEMSTRUCT& item) override;
    bool OnEraseBackground(HDC dc) override;
    void OnSetFocus(HWND previous) override;
    void OnKillFocus(HWND next) override;
    void OnCaptureChanged(HWND next) override;
    void OnMouseMove(UINT keys, POINT point) override;
    void OnLButtonDown(UINT keys, POINT point) override;
    void OnLButtonDblClk(UINT keys, POINT point) override;

private:
    void SetHot(bool hot);

    CEditNum& m_field;
    CEditNumSlider m_slider;
    bool m_hot = false; // only while themed; a hot button holds the capture
};
