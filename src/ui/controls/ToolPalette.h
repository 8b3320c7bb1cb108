// A floating palette of six tool buttons that act as one group of radio buttons.
#pragma once

#include <memory>

#include "framework/Dialog.h"

class CImageView;

class CToolPalette : public CDialog {
public:
    explicit CToolPalette(HWND parent = nullptr);
    ~CToolPalette() override;

    // Receives the tool commands; not owned.
    CImageView* m_pOwner = nullptr;

protected:
    bool OnInitDialog() override;
    bool OnCommand(UINT id, UINT code) override;

private:
    struct Buttons;

    std::unique_ptr<Buttons> m_buttons;
};
