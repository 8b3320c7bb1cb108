#include "framework/ResourceFormats.h"

#include <gtest/gtest.h>

#include "framework/Resources.h"
#include "platform/ResourceIds.h"
#include "support/WindowTest.h"

TEST(ResourceFormats, ADialogOrBitmapIsWholeOnlyUpToItsLastByte) {
    const CLanguageModuleScope english;
    const auto expectCutsRefused = [](ResourceBytes whole, bool (*isWhole)(ResourceBytes)) {
        EXPECT_TRUE(isWhole(whole));
        for (size_t size = 0; size < whole.size(); ++size)
            ASSERT_FALSE(isWhole(whole.first(size))) << size << " of " << whole.size();
    };
    expectCutsRefused(FindResourceBytes(IDD_MAIN, RT_DIALOG), IsWholeDialog);
    expectCutsRefused(FindResourceBytes(IDR_TOOLBAR, RT_BITMAP), IsWholeBitmap);

    // The older form of template, with a font and one button.
    const WORD plain[] = {DS_SETFONT, 0, 0, 0, 1, 0, 0, 9, 9,    0,      0,    'T', 0, 8, 'F', 0, //
                          0,          0, 0, 0, 1, 1, 5, 5, IDOK, 0xFFFF, 0x80, 'B', 0, 0};
    expectCutsRefused({reinterpret_cast<const uint8_t*>(plain), sizeof plain}, IsWholeDialog);
}

TEST(ResourceFormats, AStringThatReachesBeyondItsBlockIsEmpty) {
    const WORD words[] = {1, 'a', 0, 2, 'b', 'c', 2, 'd'};
    const ResourceBytes block(reinterpret_cast<const uint8_t*>(words), sizeof words);
    const std::wstring_view expected[] = {L"a", L"", L"bc", L"", L""};
    for (unsigned index = 0; index < std::size(expected); ++index)
        EXPECT_TRUE(StringOfBlock(block, index) == expected[index]) << index;
}
