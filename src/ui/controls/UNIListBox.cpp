#include "ui/controls/UNIListBox.h"

#include "framework/Dpi.h"
#include "framework/Drawing.h"

namespace {

constexpr int kItemHeight = 16;
constexpr int kSpaceAboveText = 2;

int TextColorOf(UINT itemState) {
    if (itemState & ODS_SELECTED)
        return COLOR_HIGHLIGHTTEXT;
    return (itemState & ODS_DISABLED) ? COLOR_GRAYTEXT : COLOR_WINDOWTEXT;
}

} // namespace

void CUNIListBox::DrawItem(const DRAWITEMSTRUCT& item) {
    const bool exists = static_cast<int>(item.itemID) >= 0;
    if (exists && (item.itemAction & (ODA_DRAWENTIRE | ODA_SELECT))) {
        const bool selected = (item.itemState & ODS_SELECTED) != 0;
        FillSolidRect(item.hDC, item.rcItem, GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
        RECT textRect = item.rcItem;
        textRect.top += ScaleForDpi(kSpaceAboveText);
        m_texts.Draw(*this, item.hDC, item.itemID, textRect, GetSysColor(TextColorOf(item.itemState)));
    }
    if (item.itemAction & ODA_FOCUS)
        DrawFocusRect(item.hDC, &item.rcItem);
}

void CUNIListBox::MeasureItem(MEASUREITEMSTRUCT& item) {
    item.itemHeight = ScaleForDpi(kItemHeight);
}
