// The modal colour chooser: one colour as a wheel, as a cube and as six numbers, all linked.
#pragma once

#include "framework/Dialog.h"
#include "ui/picker/ColorCube.h"
#include "ui/picker/HueWheel.h"

// Sent to the picker's owner: wParam is an EPickerEvent, lParam the current colour.
inline constexpr UINT WM_PICKERNOTIFY = WM_USER + 5;

enum class EPickerEvent : WPARAM { ColorSaved = 1, Cancelled = 2, Accepted = 3 };

class CColorPickerDlg final : public CDialog {
public:
    explicit CColorPickerDlg(HWND parent = nullptr);

    // The current and the saved colour. Before DoModal.
    void SetColor(COLORREF color);
    COLORREF GetColor() const { return m_rgb.ToColorRef(); }

    const CHueWheel& Wheel() const { return m_wheel; }
    const CColorCube& Cube() const { return m_cube; }

    // Receives WM_PICKERNOTIFY; may be null.
    const CWindow* m_pOwner = nullptr;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool OnInitDialog() override;
    bool OnCommand(UINT id, UINT code) override;
    bool OnNotify(NMHDR& header, LRESULT& result) override;
    void OnPaint() override;
    void OnLButtonDown(UINT keys, POINT point) override;
    void OnMouseMove(UINT keys, POINT point) override;
    void OnLButtonUp(UINT keys, POINT point) override;
    void OnOK() override;
    void OnCancel() override;

private:
    enum class EDrag { None, Wheel, Strip, Axis };

    // Each makes the other model follow.
    void SetRgb(const PickerRgb& color);
    void SetHsv(const PickerHsv& color);
    void RefreshAll();
    void UpdateSpins() const;

    void OnFieldChange(UINT edit);
    void OnSaveColor(EPickerEvent event);
    void NotifyOwner(EPickerEvent event) const;
    EDrag DragStartedAt(POINT point);
    void Track(POINT point);

    PickerRgb m_rgb;
    PickerHsv m_hsv;
    COLORREF m_savedColor = 0;

    CHueWheel m_wheel;
    CColorCube m_cube;
    RECT m_savedSwatch = {};
    RECT m_currentSwatch = {};

    // Both count only while the dialog has the capture.
    EDrag m_drag = EDrag::None;
    EColorAxis m_dragAxis = EColorAxis::Red;
    // The fields' changes are ignored until they have been filled.
    bool m_fieldsReady = false;
};
