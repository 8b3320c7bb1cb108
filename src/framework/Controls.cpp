#include "framework/Controls.h"

#include <commctrl.h>

struct CItemList::Messages {
    UINT add;
    UINT insert;
    UINT reset;
    UINT getCount;
    UINT getTextLength;
    UINT getText;
    UINT getSelection;
    UINT setSelection;
    UINT getItemHeight;
    UINT setItemHeight;
    UINT ownerDrawType;
};

const CItemList::Messages CItemList::kListBoxMessages = {
    LB_ADDSTRING, LB_INSERTSTRING, LB_RESETCONTENT,  LB_GETCOUNT,      LB_GETTEXTLEN, LB_GETTEXT,
    LB_GETCURSEL, LB_SETCURSEL,    LB_GETITEMHEIGHT, LB_SETITEMHEIGHT, ODT_LISTBOX};
const CItemList::Messages CItemList::kComboBoxMessages = {
    CB_ADDSTRING, CB_INSERTSTRING, CB_RESETCONTENT,  CB_GETCOUNT,      CB_GETLBTEXTLEN, CB_GETLBTEXT,
    CB_GETCURSEL, CB_SETCURSEL,    CB_GETITEMHEIGHT, CB_SETITEMHEIGHT, ODT_COMBOBOX};

namespace {

// The control takes its parent's font, as one from the parent's template would.
bool CreateControl(CWindow& control, const wchar_t* className, const std::wstring& text, DWORD style, const RECT& rect,
                   HWND parent, UINT id) {
    if (!control.Create(
            {.className = className, .text = text.c_str(), .style = style, .rect = rect, .parent = parent, .id = id}))
        return false;
    control.SetFont(reinterpret_cast<HFONT>(SendMessageW(parent, WM_GETFONT, 0, 0)));
    return true;
}

} // namespace

bool CStatic::Create(const std::wstring& text, DWORD style, const RECT& rect, HWND parent, UINT id) {
    return CreateControl(*this, WC_STATICW, text, style, rect, parent, id);
}

bool CButton::Create(const std::wstring& text, DWORD style, const RECT& rect, HWND parent, UINT id) {
    return CreateControl(*this, WC_BUTTONW, text, style, rect, parent, id);
}

bool CButton::GetCheck() const {
    return Send(BM_GETCHECK) == BST_CHECKED;
}

void CButton::SetCheck(bool checked) const {
    Send(BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED);
}

void CButton::SetState(bool pushed) const {
    Send(BM_SETSTATE, pushed);
}

bool CEdit::Create(DWORD style, const RECT& rect, HWND parent, UINT id) {
    return CreateControl(*this, WC_EDITW, {}, style, rect, parent, id);
}

CEdit::Selection CEdit::GetSel() const {
    DWORD start = 0;
    DWORD end = 0;
    Send(EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return {static_cast<int>(start), static_cast<int>(end)};
}

void CEdit::SetSel(Selection selection) const {
    Send(EM_SETSEL, static_cast<WPARAM>(selection.start), selection.end);
}

void CEdit::SelectAll() const {
    SetSel({0, -1});
    Send(EM_SCROLLCARET);
}

int CItemList::AddString(const std::wstring& text) const {
    return static_cast<int>(Send(m_messages.add, 0, reinterpret_cast<LPARAM>(text.c_str())));
}

int CItemList::InsertString(int index, const std::wstring& text) const {
    return static_cast<int>(
        Send(m_messages.insert, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.c_str())));
}

void CItemList::ResetContent() const {
    Send(m_messages.reset);
}

int CItemList::GetCount() const {
    return static_cast<int>(Send(m_messages.getCount));
}

std::wstring CItemList::GetString(int index) const {
    const LRESULT length = Send(m_messages.getTextLength, static_cast<WPARAM>(index));
    if (length <= 0)
        return {};
    std::wstring text(static_cast<size_t>(length), L'\0');
    Send(m_messages.getText, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
    return text;
}

int CItemList::GetCurSel() const {
    return HasWindow() ? static_cast<int>(Send(m_messages.getSelection)) : -1;
}

void CItemList::SetCurSel(int index) const {
    Send(m_messages.setSelection, static_cast<WPARAM>(index));
}

void CItemList::PreSubclassWindow() {
    const auto height = static_cast<UINT>(Send(m_messages.getItemHeight));
    MEASUREITEMSTRUCT item = {m_messages.ownerDrawType, Id(), 0, 0, height, 0};
    MeasureItem(item);
    if (item.itemHeight != height)
        Send(m_messages.setItemHeight, 0, static_cast<LPARAM>(item.itemHeight));
}

CListBox::CListBox() : CItemList(kListBoxMessages) {}

CComboBox::CComboBox() : CItemList(kComboBoxMessages) {}

bool CScrollBar::Create(DWORD style, const RECT& rect, HWND parent, UINT id) {
    return CreateControl(*this, WC_SCROLLBARW, {}, style, rect, parent, id);
}

bool CProgressBar::Create(DWORD style, const RECT& rect, HWND parent, UINT id) {
    return CreateControl(*this, PROGRESS_CLASSW, {}, style, rect, parent, id);
}

int CProgressBar::GetPos() const {
    return static_cast<int>(Send(PBM_GETPOS));
}

void CProgressBar::SetPos(int percent) const {
    Send(PBM_SETPOS, static_cast<WPARAM>(percent));
}
