// The English language module as it is shipped: complete, and laid out so that nothing is cut off.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Handles.h"
#include "platform/ResourceIds.h"

namespace {

VELTRACE_HANDLE_OWNER(UniqueDialog, HWND, DestroyWindow);

constexpr int kDpis[] = {96, 120, 144, 192};
constexpr int kRounding = 2; // pixels: a control's place and size are rounded separately

// The names and numbers of the ids that begin with the prefix.
std::map<std::string, int> NamedIds(const std::string& prefix) {
    std::map<std::string, int> ids;
    std::ifstream header(VELTRACE_SOURCE_DIR "/src/platform/ResourceIds.h");
    for (std::string line; std::getline(header, line);) {
        std::string directive;
        std::string name;
        int id = 0;
        if (std::istringstream(line) >> directive >> name >> id && directive == "#define" && name.starts_with(prefix))
            ids[name] = id;
    }
    EXPECT_FALSE(ids.empty()) << prefix;
    return ids;
}

RECT PlaceInParent(HWND control) {
    RECT place;
    GetWindowRect(control, &place);
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&place), 2);
    return place;
}

std::wstring TextOf(HWND control) {
    wchar_t text[512] = {};
    GetWindowTextW(control, text, std::size(text));
    return text;
}

// Whether the text, wrapped between words, fits the control in the control's font.
bool Fits(HWND control, const std::wstring& text) {
    RECT room;
    GetClientRect(control, &room);
    RECT needed = room;
    const UniqueMemoryDC dc(CreateCompatibleDC(nullptr));
    SelectObject(dc.Get(), reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
    DrawTextW(dc.Get(), text.c_str(), -1, &needed, DT_CALCRECT | DT_WORDBREAK);
    return text.empty() || (needed.right <= room.right && needed.bottom <= room.bottom);
}

class EnglishModule : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_module); }

    std::vector<uint8_t> Resource(const wchar_t* type, int id) const {
        HRSRC found = FindResourceW(m_module.Get(), MAKEINTRESOURCEW(id), type);
        if (!found)
            return {};
        const auto* bytes = static_cast<const uint8_t*>(LockResource(LoadResource(m_module.Get(), found)));
        return {bytes, bytes + SizeofResource(m_module.Get(), found)};
    }

    std::wstring String(int id) const {
        wchar_t text[512] = {};
        LoadStringW(m_module.Get(), id, text, std::size(text));
        return text;
    }

    // The dialog as a screen of that DPI would lay it out: its font is enlarged in proportion.
    UniqueDialog Open(int id, int dpi) const {
        constexpr size_t kFixedHeaderBytes = 26;
        constexpr int kNamesBeforeFont = 3; // menu, class and caption
        std::vector<uint8_t> bytes = Resource(RT_DIALOG, id);
        auto* word = reinterpret_cast<wchar_t*>(&bytes.at(kFixedHeaderBytes));
        for (int name = 0; name < kNamesBeforeFont; ++name)
            word += wcslen(word) + 1;
        *word = static_cast<wchar_t>(*word * dpi / USER_DEFAULT_SCREEN_DPI);
        return UniqueDialog(CreateDialogIndirectW(m_module.Get(), reinterpret_cast<DLGTEMPLATE*>(bytes.data()),
                                                  m_owner.Get(),
                                                  [](HWND, UINT, WPARAM, LPARAM) -> INT_PTR { return FALSE; }));
    }

    UniqueModule m_module{
        LoadLibraryExW(L"" VELTRACE_DIST_DIR "/Languages_x64/VT_EN_x64.dll", nullptr, LOAD_LIBRARY_AS_DATAFILE)};
    UniqueDialog m_owner{CreateWindowW(L"Static", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr)};
};

TEST_F(EnglishModule, HoldsEveryNamedResource) {
    const std::pair<const char*, const wchar_t*> kinds[] = {
        {"IDD_", RT_DIALOG},     {"IDP_", L"PNG"},    {"IDP_", L"PNG2X"},       {"IDCUR_", RT_GROUP_CURSOR},
        {"IDI_", RT_GROUP_ICON}, {"IDB_", RT_BITMAP}, {"IDA_", RT_ACCELERATOR}, {"IDR_", RT_BITMAP}};
    for (const auto& [prefix, type] : kinds) {
        for (const auto& [name, id] : NamedIds(prefix))
            EXPECT_FALSE(Resource(type, id).empty()) << name;
    }
    for (const auto& [name, id] : NamedIds("IDS_"))
        EXPECT_NE(String(id), L"") << name;
}

// An icon, or a button too square for a caption: its text is only for screen readers.
bool ShowsPicture(HWND control) {
    const RECT place = PlaceInParent(control);
    const bool isButton = SendMessageW(control, WM_GETDLGCODE, 0, 0) & DLGC_BUTTON;
    return isButton ? place.right - place.left < 2 * (place.bottom - place.top)
                    : SendMessageW(control, STM_GETICON, 0, 0) != 0;
}

void ExpectTidyLayout(HWND dialog) {
    RECT client;
    GetClientRect(dialog, &client);
    InflateRect(&client, kRounding, kRounding);
    std::vector<RECT> taken;
    for (HWND control = GetWindow(dialog, GW_CHILD); control; control = GetWindow(control, GW_HWNDNEXT)) {
        SCOPED_TRACE(testing::PrintToString(TextOf(control)) + ", id " + std::to_string(GetDlgCtrlID(control)));
        const RECT place = PlaceInParent(control);
        RECT common;
        IntersectRect(&common, &place, &client);
        EXPECT_TRUE(EqualRect(&common, &place)) << "reaches outside the dialog";
        EXPECT_TRUE(ShowsPicture(control) || Fits(control, TextOf(control))) << "its text is cut off";

        if (!(GetWindowLongW(control, GWL_STYLE) & WS_VISIBLE))
            continue;
        for (const RECT& other : taken) {
            IntersectRect(&common, &place, &other);
            EXPECT_FALSE(std::min(common.right - common.left, common.bottom - common.top) > kRounding)
                << "overlaps a control";
        }
        taken.push_back(place);
    }
}

TEST_F(EnglishModule, NoControlIsCutOffOrCovered) {
    for (const int dpi : kDpis) {
        for (const auto& [name, id] : NamedIds("IDD_")) {
            SCOPED_TRACE(name + " at " + std::to_string(dpi));
            const UniqueDialog dialog = Open(id, dpi);
            ASSERT_TRUE(dialog);
            ExpectTidyLayout(dialog.Get());
        }
        const UniqueDialog main = Open(IDD_MAIN, dpi);
        for (const auto& [name, id] : NamedIds("IDS_HINT_"))
            EXPECT_TRUE(Fits(GetDlgItem(main.Get(), IDC_HINT_TEXT), String(id))) << name << " at " << dpi;
    }
}

TEST_F(EnglishModule, PicturesFitTheirButtons) {
    const struct {
        int dialog, control, picture;
    } buttons[] = {{IDD_MAIN, IDOK, IDP_OK},
                   {IDD_MAIN, IDC_HISTORY_BACK, IDP_HISTORY_BACK},
                   {IDD_MAIN, IDC_TOOL_PAN, IDP_TOOL_PAN},
                   {IDD_MAIN, IDC_VIEW_MATTE, IDP_VIEW_MATTE},
                   {IDD_PANEL_ERASER, IDC_PANEL_RESET, IDP_RESET_ERASER},
                   {IDD_MATTE_POPUP, IDC_SWATCH_RED, IDP_SWATCH_RED},
                   {IDD_PAGE_SELECTION, IDC_PAGE_RESET, IDP_PAGE_RESET}};
    constexpr size_t kWidthByte = 19; // the low bytes of a PNG file's big-endian width and height
    constexpr size_t kHeightByte = 23;
    for (const int dpi : kDpis) {
        for (const auto& [dialog, control, picture] : buttons) {
            SCOPED_TRACE(std::to_string(picture) + " at " + std::to_string(dpi));
            const std::vector<uint8_t> png = Resource(L"PNG", picture);
            const RECT place = PlaceInParent(GetDlgItem(Open(dialog, dpi).Get(), control));
            EXPECT_LE(MulDiv(png.at(kWidthByte), dpi, USER_DEFAULT_SCREEN_DPI), place.right - place.left);
            EXPECT_LE(MulDiv(png.at(kHeightByte), dpi, USER_DEFAULT_SCREEN_DPI), place.bottom - place.top);
        }
    }
}

TEST_F(EnglishModule, ThePickersPicturesMatchItsGeometry) {
    const struct {
        int bitmap, x, y;
        COLORREF color;
    } pixels[] = {{IDB_PICKER_WHEEL, 100, 100, RGB(255, 255, 255)}, {IDB_PICKER_WHEEL, 200, 100, RGB(255, 0, 0)},
                  {IDB_PICKER_WHEEL, 100, 0, RGB(128, 255, 0)},     {IDB_PICKER_WHEEL, 0, 100, RGB(0, 255, 255)},
                  {IDB_PICKER_WHEEL, 0, 0, RGB(192, 192, 192)},     {IDB_PICKER_AXES, 0, 0, RGB(192, 192, 192)},
                  {IDB_PICKER_AXES, 102, 9, RGB(255, 77, 77)},      {IDB_PICKER_AXES, 23, 147, RGB(61, 220, 104)},
                  {IDB_PICKER_AXES, 181, 147, RGB(77, 148, 255)}};
    for (const auto& [id, x, y, color] : pixels) {
        const UniqueBitmap bitmap(LoadBitmapW(m_module.Get(), MAKEINTRESOURCEW(id)));
        const UniqueMemoryDC dc(CreateCompatibleDC(nullptr));
        SelectObject(dc.Get(), bitmap.Get());
        const COLORREF found = GetPixel(dc.Get(), x, y);
        SCOPED_TRACE(testing::Message() << id << " at " << x << ", " << y);
        EXPECT_NEAR(GetRValue(found), GetRValue(color), 1);
        EXPECT_EQ(GetGValue(found), GetGValue(color));
        EXPECT_EQ(GetBValue(found), GetBValue(color));
    }
}

} // namespace
