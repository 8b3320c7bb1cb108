// The popup slider of a numeric field. Its window exists for the length of one drag.
#pragma once

#include <optional>

#include "framework/Window.h"
#include "ui/controls/SliderScale.h"

class CEditNum;

class CEditNumSlider : public CWindow {
public:
    explicit CEditNumSlider(CEditNum& field) : m_field(field) {}

    // Makes the hidden window below the drop button (screen coordinates), with its thumb at the press,
    // `pressX` pixels into the button. The pointer moves along when the window has to give way to a screen edge.
    bool Open(const RECT& button, int pressX);
    // Shows it and sets the field's value from the pointer, until the left button is released or the capture or
    // the focus is lost. Other windows keep getting their messages. A WM_QUIT ends it and is posted again.
    void Track();

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnPaint() override;
    void OnSetFocus(HWND previous) override;
    void OnKillFocus(HWND next) override;
    void OnCaptureChanged(HWND next) override;
    void OnMouseMove(UINT keys, POINT point) override;
    void OnLButtonDown(UINT keys, POINT point) override;
    void OnLButtonUp(UINT keys, POINT point) override;

private:
    CSliderScale Scale() const;
    RECT TrackRect() const;
    void EndTracking();

    CEditNum& m_field;
    double m_value = 0;          // finer than the field's text shows it
    std::optional<int> m_pressX; // in the client area, until the pointer first leaves it
    bool m_tracking = false;
};
