#include "ui/controls/ControlTest.h"
#include "ui/controls/CustComboBox.h"
#include "ui/controls/UNIListBox.h"

namespace {

class ItemList : public ControlTest {
protected:
    ItemList() {
        m_frame.AddItem(L"LISTBOX", kId, {10, 10, 110, 110}, LBS_OWNERDRAWFIXED | LBS_HASSTRINGS);
        m_frame.AddItem(L"COMBOBOX", kId + 1, {120, 10, 220, 110},
                        CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS);
        m_list.SubclassDlgItem(kId, m_frame);
        m_combo.SubclassDlgItem(kId + 1, m_frame);
    }

    template <class List>
    static WindowPixels LookWith(List& list, const wchar_t* drawnText, const wchar_t* ownText) {
        list.ResetContent();
        list.InsertItem(0, drawnText, ownText);
        list.SetCurSel(0);
        return CaptureWindow(list.Handle());
    }

    CUNIListBox m_list;
    CCustComboBox m_combo;
};

TEST_F(ItemList, DrawsTheGivenTextAndNotTheItemsOwn) {
    const WindowPixels list = LookWith(m_list, L"Язык", L"a");
    EXPECT_EQ(LookWith(m_list, L"Язык", L"b"), list);
    EXPECT_NE(LookWith(m_list, L"Фон", L"a"), list);
    EXPECT_EQ(list.At(95, 15), GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_EQ(list.At(95, 16), GetSysColor(COLOR_WINDOW));

    const WindowPixels combo = LookWith(m_combo, L"Язык", L"a");
    EXPECT_EQ(LookWith(m_combo, L"Язык", L"b"), combo);
    EXPECT_NE(LookWith(m_combo, L"Фон", L"a"), combo);
}

TEST_F(ItemList, TextsStayWithTheirItemsWhateverIsInserted) {
    for (int i = 0; i < 200; ++i)
        ASSERT_EQ(m_list.InsertItem(i, std::to_wstring(i), L"own"), i);
    EXPECT_EQ(m_list.InsertItem(0, std::wstring(300, L'x'), L"long"), 0);
    EXPECT_EQ(m_list.InsertItem(-1, L"last", L"own"), 201);
    EXPECT_LT(m_list.InsertItem(500, L"refused", L"own"), 0);

    EXPECT_EQ(m_list.DrawnText(0), std::wstring(CItemTexts::kMaxTextLength, L'x'));
    EXPECT_EQ(m_list.DrawnText(200), L"199");
    EXPECT_EQ(m_list.DrawnText(201), L"last");
    EXPECT_EQ(m_list.DrawnText(202), L"");
    EXPECT_EQ(m_list.DrawnText(-1), L"");
}

} // namespace
