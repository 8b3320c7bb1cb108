// A floating palette of six tool buttons that act as one group of radio buttons.
#pragma once

#include <array>

#include "framework/Dialog.h"
#include "ui/controls/TCButton.h"

class CImageView;

class CToolPalette : public CDialog {
public:
    static constexpr size_t kButtonCount = 6;

    explicit CToolPalette(HWND parent = nullptr);
    ~CToolPalette() override;

    // Receives the tool commands; not owned.
    CImageView* m_pOwner = nullptr;

protected:
    bool OnInitDialog() override;
    bool OnCommand(UINT id, UINT code) override;

private:
    std::array<CTCButton, kButtonCount> m_buttons;
};
