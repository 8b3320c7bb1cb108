#include <colordlg.h>

#include "MainWindowTest.h"
#include "Popups.h"
#include "framework/Resources.h"
#include "ui/preferences/PrefSelectionDlg.h"
#include "ui/preferences/PreferencesDlg.h"

namespace {

constexpr uint16_t kEnglish = 0x409;
constexpr uint16_t kRussian = 0x419;
constexpr uint16_t kGreek = 0x408;

const CUNIListBox& PageList(HWND dialog) {
    return dynamic_cast<CUNIListBox&>(*CWindow::FromHandle(GetDlgItem(dialog, IDC_PAGE_LIST)));
}

const CWindow& GoToPage(HWND dialog, int index, int templateId) {
    PageList(dialog).SetCurSel(index);
    Notify(dialog, IDC_PAGE_LIST, LBN_SELCHANGE);
    for (const int page : {IDD_PAGE_TRANSPARENCY, IDD_PAGE_SELECTION, IDD_PAGE_LANGUAGE})
        EXPECT_EQ(IsWindowVisible(GetDlgItem(dialog, page)) != 0, page == templateId);
    return *CWindow::FromHandle(GetDlgItem(dialog, templateId));
}

void Choose(const CWindow& page, UINT combo, int index) {
    page.SendToItem(combo, CB_SETCURSEL, index);
    Notify(page.Handle(), combo, CBN_SELCHANGE);
}

// Through the system's colour chooser.
void FillWell(const CWindow& page, UINT well, COLORREF color) {
    InPopup([&] { Notify(page.Handle(), well); },
            [color](HWND chooser) {
                SetDlgItemInt(chooser, COLOR_RED, GetRValue(color), FALSE);
                SetDlgItemInt(chooser, COLOR_GREEN, GetGValue(color), FALSE);
                SetDlgItemInt(chooser, COLOR_BLUE, GetBValue(color), FALSE);
                Notify(chooser, IDOK);
            });
    PumpMessages();
}

COLORREF PixelIn(const CWindow& page, UINT control, int x, int y) {
    const RECT rect = page.ItemRect(control);
    return CaptureWindow(page.Handle()).At(rect.left + x, rect.top + y);
}

void EditColorPages(HWND dialog) {
    const CWindow& transparency = GoToPage(dialog, 0, IDD_PAGE_TRANSPARENCY);
    Choose(transparency, IDC_CHECKER_PRESET, 2);
    FillWell(transparency, IDC_CHECKER_COLOR2, RGB(10, 20, 30));
    EXPECT_EQ(transparency.SendToItem(IDC_CHECKER_PRESET, CB_GETCURSEL), CB_ERR);
    transparency.SetItemText(IDC_CHECKER_SIZE, L"8");
    EXPECT_EQ(PixelIn(transparency, IDC_CHECKER_COLOR2, 3, 3), RGB(10, 20, 30));
    EXPECT_EQ(PixelIn(transparency, IDC_PAGE_PREVIEW, 7, 7), RGB(128, 128, 128));
    EXPECT_EQ(PixelIn(transparency, IDC_PAGE_PREVIEW, 8, 7), RGB(10, 20, 30));

    const CWindow& selection = GoToPage(dialog, 1, IDD_PAGE_SELECTION);
    FillWell(selection, IDC_SELECTION_COLOR, RGB(0, 100, 0));
    selection.SetItemText(IDC_SELECTION_OPACITY, L"10");
    EXPECT_EQ(PixelIn(selection, IDC_PAGE_PREVIEW, 50, 50), RGB(180, 190, 180));
}

class Preferences : public MainWindowTest {
protected:
    Preferences() {
        m_services.languages = {
            {kGreek, L"Greek", L"Ελληνικά"}, {kEnglish, L"English", L"English"}, {kRussian, L"Russian", L"Русский"}};
        m_services.languageInUse = kEnglish;
    }

    void InPreferences(const std::function<void(HWND)>& work, UINT button) const {
        InPopup([this] { Click(IDC_PREFERENCES); },
                [&](HWND dialog) {
                    work(dialog);
                    Notify(dialog, button);
                });
    }

    std::array<uint32_t, 4> ViewSettings() const {
        return {View().m_checkerColor1, View().m_checkerColor2, static_cast<uint32_t>(View().m_checkerSize),
                View().m_selectionColor};
    }

    int StoredLanguage() const {
        CParameterSet stored = m_dialog->Settings();
        stored.ResetToDefaults(false);
        stored.LoadFromRegistry();
        return stored.GetInt(EParameterId::Language);
    }

    static constexpr std::array<uint32_t, 4> kDefaults = {0xFFFFFF, 0xC3CDD0, 16, 0x800000FF};
    static constexpr std::array<uint32_t, 4> kEdited = {0x808080, 0x1E140A, 8, 0x1A006400};
};

TEST_F(Preferences, CancelChangesNothing) {
    Open();
    InPreferences(
        [](HWND dialog) {
            EditColorPages(dialog);
            Choose(GoToPage(dialog, 2, IDD_PAGE_LANGUAGE), IDC_LANGUAGE_COMBO, 2);
        },
        IDCANCEL);
    EXPECT_EQ(ViewSettings(), kDefaults);
    Open();
    EXPECT_EQ(ViewSettings(), kDefaults);
    EXPECT_EQ(StoredLanguage(), kEnglish);
}

TEST_F(Preferences, OkReachesTheViewAndTheNextWindowUntilThePagesAreReset) {
    Open();
    InPreferences(EditColorPages, IDOK);
    EXPECT_EQ(ViewSettings(), kEdited);
    Open();
    EXPECT_EQ(ViewSettings(), kEdited);
    InPreferences([](HWND) {}, IDOK);
    EXPECT_EQ(ViewSettings(), kEdited);

    InPreferences(
        [](HWND dialog) {
            Notify(GoToPage(dialog, 0, IDD_PAGE_TRANSPARENCY).Handle(), IDC_PAGE_RESET);
            Notify(GoToPage(dialog, 1, IDD_PAGE_SELECTION).Handle(), IDC_PAGE_RESET);
        },
        IDOK);
    EXPECT_EQ(ViewSettings(), kDefaults);
}

TEST_F(Preferences, AnotherLanguageIsAnnouncedAndStoredAtOnce) {
    Open();
    InPopup([this] { Click(IDC_PREFERENCES); },
            [](HWND dialog) {
                const CWindow& page = GoToPage(dialog, 2, IDD_PAGE_LANGUAGE);
                EXPECT_EQ(page.SendToItem(IDC_LANGUAGE_COMBO, CB_GETCURSEL), 1);
                Choose(page, IDC_LANGUAGE_COMBO, 2);
                InPopup([dialog] { Notify(dialog, IDOK); },
                        [](HWND box) { EXPECT_EQ(DismissMessageBox(box), LoadResourceString(IDS_LANGUAGE_CHANGED)); });
            });
    EXPECT_EQ(StoredLanguage(), kRussian);
}

TEST_F(Preferences, APlainOkKeepsALanguageThatIsNotInstalled) {
    constexpr int kFinnish = 0x40B;
    Open();
    m_dialog->Settings().SetInt(EParameterId::Language, kFinnish);
    InPreferences(
        [](HWND dialog) {
            EXPECT_EQ(GoToPage(dialog, 2, IDD_PAGE_LANGUAGE).SendToItem(IDC_LANGUAGE_COMBO, CB_GETCURSEL), 1);
        },
        IDOK);
    EXPECT_EQ(StoredLanguage(), kFinnish);
}

class CChoosyPanel : public CControlsDlg {
public:
    std::optional<std::vector<UINT>> GetPreferencePageIds() const override { return m_pageIds; }
    std::vector<ExtraPreferencePage> GetExtraPreferencePages() const override {
        return {{L"Own", [] { return std::make_unique<CPrefSelectionDlg>(); }}};
    }

    std::optional<std::vector<UINT>> m_pageIds;
};

TEST_F(Preferences, ThePanelAndTheInstalledLanguagesDecideThePages) {
    using Ids = std::vector<UINT>;
    const struct {
        std::optional<Ids> ids;
        bool languages;
        const wchar_t* captions;
    } cases[] = {
        {Ids{IDD_PAGE_LANGUAGE, IDD_ABOUT, IDD_PAGE_TRANSPARENCY, IDD_PAGE_SELECTION}, true,
         L"Language Transparency Own "},
        {Ids{0, IDD_PAGE_LANGUAGE}, true, L"Own "},
        {std::nullopt, false, L"Transparency Selection Own "},
    };
    CChoosyPanel panel;
    m_services.tools.genericPanel = &panel;
    for (const auto& test : cases) {
        panel.m_pageIds = test.ids;
        if (!test.languages)
            m_services.languages.clear();
        Open();
        std::wstring captions;
        InPreferences(
            [&](HWND dialog) {
                for (int i = 0; i < PageList(dialog).GetCount(); ++i)
                    captions.append(PageList(dialog).DrawnText(i)).append(L" ");
            },
            IDCANCEL);
        EXPECT_EQ(captions, test.captions);
    }
    m_dialog.reset();
}

TEST_F(Preferences, APageLargerThanItsFrameMakesTheDialogGrow) {
    CPreferencesDlg dialog;
    ASSERT_TRUE(dialog.Create(IDD_PREFERENCES, nullptr));
    const SIZE before = dialog.ClientSize();
    CPrefSelectionDlg fitting;
    ASSERT_TRUE(fitting.PlaceChild(dialog, IDC_PAGE_FRAME));
    EXPECT_EQ(dialog.ClientSize().cx, before.cx);

    RECT narrow = dialog.RectOf(fitting.Handle());
    MoveWindow(dialog.Item(IDC_PAGE_FRAME), narrow.left, narrow.top, narrow.right - narrow.left - 30, 500, FALSE);
    CPrefSelectionDlg wide;
    ASSERT_TRUE(wide.PlaceChild(dialog, IDC_PAGE_FRAME));
    EXPECT_EQ(dialog.ClientSize().cx, before.cx + 30);
    EXPECT_EQ(dialog.ClientSize().cy, before.cy);
}

} // namespace
