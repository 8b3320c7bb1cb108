// The page for the checkerboard behind transparent pixels: two colours and the size of a square.
#pragma once

#include "ui/controls/CustComboBox.h"
#include "ui/preferences/PreviewPage.h"

class CPrefTransparencyDlg final : public CPreviewPage {
public:
    ~CPrefTransparencyDlg() override { Destroy(); }

    UINT GetTemplateId() const override;
    int ApplyChanges() override;

protected:
    void ReadSettings(const CParameterSet& settings) override;
    void DrawWells(HDC dc) const override;
    void DrawPreview(HDC dc, const RECT& rect) override;

    bool OnInitDialog() override;
    bool OnCommand(UINT id, UINT code) override;

private:
    void OnPresetChosen();
    void SelectMatchingPreset() const;

    CCustComboBox m_presetCombo;
    COLORREF m_color1 = 0;
    COLORREF m_color2 = 0;
};
