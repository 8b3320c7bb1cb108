// The About box, whose four lines come from the language module's version block.
#pragma once

#include <string>

#include "framework/Dialog.h"

class CVersionBlock;

class CAboutDlg : public CDialog {
public:
    explicit CAboutDlg(HWND parent = nullptr);

    // A text that the block lacks leaves its line as it is.
    void TakeTextsFrom(const CVersionBlock& version);

protected:
    bool OnInitDialog() override;
    void OnLButtonUp(UINT keys, POINT point) override;

private:
    std::wstring m_productLine = L"Nelvoro plug-in";
    std::wstring m_legalLine = L"All rights reserved. ";
    std::wstring m_trademarks = L"Nelvoro Software";
    std::wstring m_comments = L"Adobe-compatible plug-in";
};
