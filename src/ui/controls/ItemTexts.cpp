#include "ui/controls/ItemTexts.h"

#include "framework/Drawing.h"

int CItemTexts::Insert(const CItemList& list, int position, std::wstring_view drawnText, const std::wstring& ownText) {
    const int index = list.HasWindow() ? list.InsertString(position, ownText) : -1;
    if (index >= 0) {
        m_texts.resize(list.GetCount() - 1); // the list may have been emptied since the last insertion
        m_texts.emplace(m_texts.begin() + index, drawnText.substr(0, kMaxTextLength));
    }
    return index;
}

std::wstring_view CItemTexts::At(UINT index) const {
    return index < m_texts.size() ? m_texts[index] : std::wstring_view();
}

void CItemTexts::Draw(const CItemList& list, HDC dc, UINT index, RECT rect, COLORREF color) const {
    const std::wstring_view text = At(index);
    if (text.empty())
        return;
    const CSavedDC saved(dc);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, color);
    const UINT tabs = (list.Style() & LBS_USETABSTOPS) ? DT_EXPANDTABS : 0;
    DrawTextW(dc, text.data(), static_cast<int>(text.size()), &rect, DT_SINGLELINE | DT_NOCLIP | tabs);
}
