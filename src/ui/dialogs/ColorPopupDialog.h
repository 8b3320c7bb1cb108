// The swatches that drop down from the main window's matte button.
#pragma once

#include <array>

#include "framework/Dialog.h"
#include "ui/controls/TCButton.h"

class CBrushToolMainDlg;

class CColorPopupDialog final : public CDialog {
public:
    explicit CColorPopupDialog(CBrushToolMainDlg& owner) : m_owner(owner) {}
    ~CColorPopupDialog() override;

    // Hidden. `button` must outlive the popup's window.
    bool Create(const CWindow& button);
    // Shows the popup below its button, or moves it there.
    void DropDown() const;
    void Hide() const { Show(SW_HIDE); }

    // The matte of the checked swatch, as the main window counts them.
    int Selected() const { return m_selected; }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool OnInitDialog() override;
    bool OnCommand(UINT id, UINT code) override;

private:
    static constexpr int kSwatchCount = 8;
    static constexpr int kGraySwatch = 1;

    void OnSwatch(int index);
    void OnDeactivated() const;
    void UpdateChecks();

    CBrushToolMainDlg& m_owner;
    const CWindow* m_pButton = nullptr;
    std::array<CTCButton, kSwatchCount> m_swatches;
    int m_selected = kGraySwatch;
};
