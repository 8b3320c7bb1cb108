// An owner-drawn list box whose items show a text of their own, such as a translation of their name.
#pragma once

#include "framework/Controls.h"
#include "ui/controls/ItemTexts.h"

// It takes over an unsorted list box with LBS_OWNERDRAWFIXED and LBS_HASSTRINGS, by SubclassDlgItem.
class CUNIListBox : public CListBox {
public:
    // GetString answers `ownText`. The result is the item's index, or negative when nothing was inserted.
    int InsertItem(int position, std::wstring_view drawnText, const std::wstring& ownText) {
        return m_texts.Insert(*this, position, drawnText, ownText);
    }
    std::wstring_view DrawnText(int index) const { return m_texts.At(index); }

protected:
    void DrawItem(const DRAWITEMSTRUCT& item) override;
    void MeasureItem(MEASUREITEMSTRUCT& item) override;

private:
    CItemTexts m_texts;
};
