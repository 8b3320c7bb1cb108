// Asks for the name of a preset. It closes with OK only on a name that the preset manager may save under.
#pragma once

#include <string>

#include "framework/Dialog.h"

class CSavePresetDlg final : public CDialog {
public:
    explicit CSavePresetDlg(HWND parent);

    // After OK: the name with its ending.
    const std::wstring& FileName() const { return m_name; }

protected:
    void OnOK() override;

private:
    bool MayReplace() const;
    void ReturnToName() const;

    std::wstring m_name;
};
