// The texts that an owner-drawn list or combo box draws in place of its items' own.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/Controls.h"

class CItemTexts {
public:
    static constexpr size_t kMaxTextLength = 127;

    // Answers what the list answers: the item's index, or a negative number when nothing was inserted.
    int Insert(const CItemList& list, int position, std::wstring_view drawnText, const std::wstring& ownText);

    // Empty for an item that has none.
    std::wstring_view At(UINT index) const;

    // One line at the rectangle's top-left corner, on a transparent background.
    void Draw(const CItemList& list, HDC dc, UINT index, RECT rect, COLORREF color) const;

private:
    std::vector<std::wstring> m_texts;
};
