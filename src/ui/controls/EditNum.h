// A numeric field: an edit for a value within a range, with an optional drop button that opens a slider.
//
// It reports to its parent like an edit control, by WM_COMMAND with its id:
//     EN_SETFOCUS, EN_KILLFOCUS   the focus entered or left the field as a whole
//     EN_CHANGE                   the text changed
//     EN_UPDATE                   the value has settled: no change for the change delay, and no open slider
#pragma once

#include "framework/Window.h"
#include "ui/controls/EditNumButton.h"
#include "ui/controls/NEdit.h"
#include "ui/controls/NumberText.h"
#include "ui/controls/SliderScale.h"

class CEditNum : public CWindow {
public:
    static constexpr int kDefaultSliderLength = -1;
    static constexpr int kUsualChangeDelay = 500;

    CEditNum() = default;
    ~CEditNum() override;

    // Replaces the parent's dialog item `id` by the field; false when there is no such item. The slider's length
    // is in pixels at 96 DPI and the delay in milliseconds (0: no EN_UPDATE). `notify` is passed to SetValue.
    bool Create(UINT id, const CWindow* parent, double min, double max, double value,
                EEditNumMode displayMode = EEditNumMode::Whole, EEditNumScale scale = EEditNumScale::Linear,
                int sliderLength = kDefaultSliderLength, int changeDelay = kUsualChangeDelay, bool withSlider = true,
                bool notify = true);

    // Does nothing without a window. Unless forced, it leaves the text alone while the user is typing in it.
    // With `notify` a changed number is reported by EN_CHANGE.
    void SetValue(double value, bool force, bool notify);
    // The number in the text, clamped; without a window the last value.
    double GetValue();
    // The same, truncated toward zero.
    int GetInt();

    // A text outside the new range is replaced by the nearest end, and that is reported.
    void SetRange(double min, double max);
    double Clamp(double value) const;

    void SetDisplayMode(EEditNumMode mode);
    // The number in the field's own text, or in another; not clamped.
    double ParseText() const;
    double ParseText(std::wstring_view text) const;
    std::wstring FormatValue(double value) const;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool OnNotify(NMHDR& header, LRESULT& result) override;
    void OnPaint() override;
    void OnSize(UINT type, int width, int height) override;
    void OnEnable(bool enabled) override;
    void OnSetFocus(HWND previous) override;
    void OnKillFocus(HWND next) override;
    void OnLButtonDown(UINT keys, POINT point) override;

private:
    // The field's parts.
    friend class CNEdit;
    friend class CEditNumButton;
    friend class CEditNumSlider;

    bool ReplaceItem(UINT id, const CWindow& parent);
    bool CreateChildren(bool withSlider);
    void PlaceChildren() const;
    LRESULT RelayTipText(NMHDR& header) const;
    LRESULT RelayTipEvent(NMHDR header) const;

    bool IsOwnWindow(HWND window) const;
    // Sends EN_SETFOCUS or EN_KILLFOCUS, unless the focus only moves between the field's parts.
    void ReportFocus(UINT code, HWND other) const;

    double m_value = 0;
    double m_min = 0;
    double m_max = 0;
    EEditNumMode m_displayMode = EEditNumMode::Whole;
    EEditNumMode m_format = EEditNumMode::Whole; // the last display mode that was a known one
    EEditNumScale m_scale = EEditNumScale::Linear;
    int m_sliderLength = 0;
    int m_changeDelay = 0;
    CNEdit m_edit{*this};
    CEditNumButton m_button{*this};
};
