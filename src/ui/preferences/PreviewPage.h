// What the transparency and the selection page share: colour wells, one number, a preview and a reset button.
#pragma once

#include "ui/controls/EditNum.h"
#include "ui/controls/TCButton.h"
#include "ui/preferences/PreferencesChildDlg.h"

class CPreviewPage : public CPreferencesChildDlg {
protected:
    // For OnInitDialog: sets up the number's field and the reset button, and reads the settings.
    void InitControls(UINT fieldId, int minimum, int maximum, int value);

    // Replaces the page's copies.
    virtual void ReadSettings(const CParameterSet& settings) = 0;
    virtual void DrawWells(HDC dc) const = 0;
    // The black frame is drawn over it afterwards.
    virtual void DrawPreview(HDC dc, const RECT& rect) = 0;

    void DrawWell(HDC dc, UINT wellId, COLORREF color) const;
    // Lets the user replace the colour.
    void ChooseWellColor(COLORREF& color) const;

    bool OnCommand(UINT id, UINT code) override;
    void OnPaint() override;

    CEditNum m_field;

private:
    void ResetPage();

    CTCButton m_resetButton;
};
