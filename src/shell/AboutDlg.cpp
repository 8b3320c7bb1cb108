#include "shell/AboutDlg.h"

#include "platform/ResourceIds.h"
#include "shell/VersionBlock.h"

CAboutDlg::CAboutDlg(HWND parent) : CDialog(IDD_ABOUT, parent) {}

void CAboutDlg::TakeTextsFrom(const CVersionBlock& version) {
    for (const CVersionBlock::Translation translation : version.Translations()) {
        const auto text = [&](const wchar_t* key) { return version.Text(translation, key); };
        m_comments = text(L"Comments").value_or(m_comments);
        m_trademarks = text(L"LegalTrademarks").value_or(m_trademarks);
        m_productLine = text(L"ProductName").value_or(m_productLine);
        if (const auto number = text(L"ProductVersion"))
            m_productLine += L" Version " + *number;
        m_legalLine = text(L"LegalCopyright").value_or(m_legalLine) + text(L"CompanyName").value_or(std::wstring());
    }
}

bool CAboutDlg::OnInitDialog() {
    SetItemText(IDC_ABOUT_PRODUCT, m_productLine);
    SetItemText(IDC_ABOUT_LEGAL, m_legalLine);
    SetItemText(IDC_ABOUT_TRADEMARKS, m_trademarks);
    SetItemText(IDC_ABOUT_COMMENTS, m_comments);
    return true;
}

void CAboutDlg::OnLButtonUp(UINT keys, POINT point) {
    CDialog::OnLButtonUp(keys, point);
    EndDialog(0);
}
