// Veltrace's main window: the tool view, and the buttons for the tools, the view modes, the matte and the history.
//
//     CBrushToolMainDlg dialog(services); // with the language module loaded, until the dialog is destroyed
//     const bool accepted = dialog.DoModal() == IDOK;
#pragma once

#include "ui/dialogs/ColorPopupDialog.h"
#include "ui/dialogs/PhotoToolMainDlg.h"

class CStaticWithTooltip;

class CBrushToolMainDlg : public CPhotoToolMainDlg {
public:
    // Mattes 0 to 6 are the fixed colours.
    static constexpr int kCustomMatte = 7;

    // Starts with the generic panel, the history on and the preset controls hidden.
    explicit CBrushToolMainDlg(const MainDlgServices& services);
    // Leaves every command with nothing of this window but its options.
    ~CBrushToolMainDlg() override;

    void OnViewOriginal();
    // Also ends a matte.
    void OnViewResult();
    void OnViewMask();
    // Replaces the checkerboard by a solid colour; the custom one is asked for. Any other index gives the
    // standard checkerboard.
    void ApplyMatte(int index);

    // Switches to `show` only from or to the original: a run leaves the mask view alone.
    void EnableControls(bool enable, std::optional<EViewMode> show) override;

protected:
    virtual bool ShowHelp();

    std::unique_ptr<CImageView> MakeView() override;
    bool FocusInDisabledControls() const override;
    std::string GetSettingsKey() const override;
    void OnPreferencesChanged() override;

    bool OnInitDialog() override;
    bool OnCommand(UINT id, UINT code) override;
    bool OnUpdateCommandUI(CCommandUI& ui) override;
    void OnSize(UINT type, int width, int height) override;
    void OnKeyDown(UINT /*key*/) override {}

private:
    bool OnButton(UINT id);

    void InitViewControls();
    void SetViewMode(EViewMode mode);
    void OnViewModeButton(EViewMode mode, UINT button);
    void PressViewButton(UINT pressed);
    void OnViewListChange();
    void OnMatteButton();
    void OnMatteListChange();
    void PickCustomMatte();
    void ShowCustomMatte();
    void ShowMatte(uint32_t color) { ShowCheckerColors(color, color); }
    void ShowCheckerboard();
    void ShowCheckerColors(uint32_t first, uint32_t second);

    EViewMode m_viewMode = EViewMode::Result;
    CListBox m_viewList;
    CListBox m_matteList;
    CColorPopupDialog m_colorPopup{*this};
    bool m_pickerOpen = false;
    std::unique_ptr<CStaticWithTooltip> m_hintLine;
};
