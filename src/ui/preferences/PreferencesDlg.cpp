#include "ui/preferences/PreferencesDlg.h"

#include <algorithm>
#include <utility>

#include "framework/Resources.h"
#include "platform/ResourceIds.h"
#include "ui/preferences/StandardPages.h"

namespace {

std::wstring CaptionOf(const std::wstring& name) {
    const auto* standard = std::ranges::find(kStandardPages, name, &StandardPage::name);
    return standard == std::end(kStandardPages) ? name : LoadResourceString(standard->caption);
}

} // namespace

CPreferencesDlg::CPreferencesDlg(HWND parent) : CDialog(IDD_PREFERENCES, parent) {}

void CPreferencesDlg::AddPage(std::wstring name, std::unique_ptr<CPreferencesChildDlg> page) {
    if (page && m_pages.size() < kMaxPages)
        m_pages.push_back({std::move(name), std::move(page)});
}

bool CPreferencesDlg::OnInitDialog() {
    m_pageList.SubclassDlgItem(IDC_PAGE_LIST, *this);
    for (const Page& page : m_pages) {
        page.dialog->m_pSettings = m_pSettings;
        page.dialog->PlaceChild(*this, IDC_PAGE_FRAME);
    }
    // A page without a window never read its settings, and must not store any.
    std::erase_if(m_pages, [](const Page& page) { return !page.dialog->HasWindow(); });

    for (int position = 0; const Page& page : m_pages)
        m_pageList.InsertItem(position++, CaptionOf(page.name), page.name);
    ShowPage(0);
    SetWindowContextHelpId(Handle(), IDH_PREFERENCES);
    return true;
}

bool CPreferencesDlg::OnCommand(UINT id, UINT code) {
    if (id != IDC_PAGE_LIST || code != LBN_SELCHANGE)
        return CDialog::OnCommand(id, code);
    OnSelchangePageList();
    return true;
}

void CPreferencesDlg::OnSelchangePageList() {
    const int chosen = m_pageList.GetCurSel();
    if (chosen == m_currentPage || chosen < 0 || chosen >= std::ssize(m_pages))
        return;
    ShowPage(chosen);
    m_pageList.Focus();
}

void CPreferencesDlg::ShowPage(int index) {
    m_currentPage = index;
    for (int i = 0; i < std::ssize(m_pages); ++i)
        m_pages[i].dialog->Show(i == index ? SW_SHOW : SW_HIDE);
    m_pageList.SetCurSel(index);
}

void CPreferencesDlg::OnOK() {
    for (const Page& page : m_pages)
        page.dialog->ApplyChanges();
    CDialog::OnOK();
}
