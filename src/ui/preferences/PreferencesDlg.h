// The modal preferences dialog: a list of pages, and a frame that shows one of them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/controls/UNIListBox.h"
#include "ui/preferences/PreferencesChildDlg.h"

class CPreferencesDlg final : public CDialog {
public:
    static constexpr size_t kMaxPages = 32;

    explicit CPreferencesDlg(HWND parent = nullptr);

    // Both before DoModal. A null page, and any beyond kMaxPages, is ignored.
    // The list shows a standard page's name in the user's language, and any other as it is.
    void AddPage(std::wstring name, std::unique_ptr<CPreferencesChildDlg> page);
    void SetSettings(CParameterSet& settings) { m_pSettings = &settings; }

protected:
    bool OnInitDialog() override;
    bool OnCommand(UINT id, UINT code) override;
    void OnOK() override;

private:
    struct Page {
        std::wstring name;
        std::unique_ptr<CPreferencesChildDlg> dialog;
    };

    void OnSelchangePageList();
    void ShowPage(int index);

    CUNIListBox m_pageList;
    std::vector<Page> m_pages;
    int m_currentPage = -1;
    CParameterSet* m_pSettings = nullptr;
};
