// The page for the tint over what lies outside the host's selection: a colour and its opacity.
#pragma once

#include "ui/preferences/PreviewPage.h"

class CPrefSelectionDlg final : public CPreviewPage {
public:
    ~CPrefSelectionDlg() override { Destroy(); }

    UINT GetTemplateId() const override;
    int ApplyChanges() override;

protected:
    void ReadSettings(const CParameterSet& settings) override;
    void DrawWells(HDC dc) const override;
    void DrawPreview(HDC dc, const RECT& rect) override;

    bool OnInitDialog() override;
    bool OnCommand(UINT id, UINT code) override;

private:
    // Without the opacity, which the field holds in percent.
    COLORREF m_matteColor = 0;
};
