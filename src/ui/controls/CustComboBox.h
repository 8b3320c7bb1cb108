// An owner-drawn combo box whose items show a text of their own, such as a translation of their name.
#pragma once

#include "framework/Controls.h"
#include "ui/controls/ItemTexts.h"

// It takes over an unsorted combo box with CBS_OWNERDRAWFIXED and CBS_HASSTRINGS, by SubclassDlgItem.
class CCustComboBox : public CComboBox {
public:
    // GetString answers `ownText`. The result is the item's index, or negative when nothing was inserted.
    int InsertItem(int position, std::wstring_view drawnText, const std::wstring& ownText) {
        return m_texts.Insert(*this, position, drawnText, ownText);
    }
    std::wstring_view DrawnText(int index) const { return m_texts.At(index); }

protected:
    void DrawItem(const DRAWITEMSTRUCT& item) override;

private:
    // The system's colours as they were when the object was made.
    COLORREF m_highlightColor = GetSysColor(COLOR_HIGHLIGHT);
    COLORREF m_highlightTextColor = GetSysColor(COLOR_HIGHLIGHTTEXT);
    COLORREF m_windowColor = GetSysColor(COLOR_WINDOW);
    COLORREF m_windowTextColor = GetSysColor(COLOR_WINDOWTEXT);
    CItemTexts m_texts;
};
