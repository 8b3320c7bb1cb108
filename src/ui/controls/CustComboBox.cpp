#include "ui/controls/CustComboBox.h"

#include "framework/Drawing.h"

void CCustComboBox::DrawItem(const DRAWITEMSTRUCT& item) {
    const bool selected = (item.itemState & ODS_SELECTED) != 0;
    FillSolidRect(item.hDC, item.rcItem, selected ? m_highlightColor : m_windowColor);
    m_texts.Draw(*this, item.hDC, item.itemID, item.rcItem, selected ? m_highlightTextColor : m_windowTextColor);
}
