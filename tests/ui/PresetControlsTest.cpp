#include <commctrl.h>

#include <filesystem>
#include <fstream>

#include "MainWindowTest.h"
#include "Popups.h"
#include "commands/PresetManager.h"
#include "framework/Resources.h"
#include "ui/controls/TCButton.h"

namespace {

namespace fs = std::filesystem;

class PresetControls : public MainWindowTest {
protected:
    PresetControls() {
        fs::create_directories(m_folder);
        m_services.presetsFolder = [this] { return m_folder.wstring(); };
        Construct().m_showPresets = true;
        Open();
        Use(IDC_TOOL_REFINE_MASK);
    }

    ~PresetControls() override {
        CPresetManager::Instance() = {};
        fs::remove_all(m_root);
    }

    void SetContrast(const wchar_t* text) const {
        Type(IDC_CONTRAST, text);
        m_dialog->Panel()->StoreToParameters();
    }
    std::wstring ShownContrast() const { return m_dialog->Panel()->GetItemText(IDC_CONTRAST); }

    void InSaveDialog(const wchar_t* name, const std::function<void(HWND)>& work) const {
        InPopup([this] { Click(IDC_PRESET_SAVE); },
                [&](HWND dialog) {
                    SetDlgItemTextW(dialog, IDC_PRESET_NAME, name);
                    work(dialog);
                });
    }
    void SaveAs(const wchar_t* name) const {
        InSaveDialog(name, [](HWND dialog) { Notify(dialog, IDOK); });
    }

    const CComboBox& Combo() const {
        return dynamic_cast<CComboBox&>(*CWindow::FromHandle(m_dialog->Item(IDC_PRESET_COMBO)));
    }
    void Choose(int entry) const {
        Combo().SetCurSel(entry);
        Notify(m_dialog->Handle(), IDC_PRESET_COMBO, CBN_SELCHANGE);
    }

    // The text of the message box that the action opens.
    static std::wstring Answer(int button, const std::function<void()>& action) {
        std::wstring text;
        InPopup(action, [&](HWND box) { text = DismissMessageBox(box, button); });
        return text;
    }

    const fs::path m_root = fs::temp_directory_path() / ("preset-controls-" + std::to_string(GetCurrentProcessId()));
    const fs::path m_folder = m_root / "Presets";
};

TEST_F(PresetControls, SaveListLoadAndDeleteRealFiles) {
    SetContrast(L"42");
    SaveAs(L"  Мягко ");
    EXPECT_TRUE(fs::exists(m_folder / L"Мягко.preset"));
    EXPECT_EQ(Combo().GetString(Combo().GetCurSel()), L"Мягко");

    for (const auto& [entry, contrast] : {std::pair{0, L"0"}, {1, L"42"}}) {
        Choose(entry);
        EXPECT_EQ(ShownContrast(), contrast);
        EXPECT_TRUE(m_dialog->IsRunUnderWay());
        WaitUntilIdle();
    }
    Choose(0);
    WaitUntilIdle();
    EXPECT_EQ(CPresetManager::Instance().Name(), L"");
    EXPECT_EQ(CPresetManager::Instance().Path(), L"");
    Click(IDC_PRESET_DELETE); // deletes nothing, since no file is current, and fills the list again
    EXPECT_EQ(Combo().GetCurSel(), -1) << "no entry stands for the current preset";
    EXPECT_TRUE(fs::exists(m_folder / L"Мягко.preset"));
    Choose(1);
    WaitUntilIdle();

    Answer(IDNO, [this] { Click(IDC_PRESET_DELETE); });
    EXPECT_EQ(Combo().GetCount(), 2);
    Answer(IDYES, [this] { Click(IDC_PRESET_DELETE); });
    EXPECT_EQ(Combo().GetCount(), 1);
    EXPECT_TRUE(fs::is_empty(m_folder));
}

TEST_F(PresetControls, TheDialogStaysOpenOnARefusedNameAndOnAPresetThatIsToBeKept) {
    SetContrast(L"42");
    SaveAs(L"Soft");
    SetContrast(L"7");
    const std::tuple<const wchar_t*, int, UINT> cases[] = {{L"..\\Out", IDOK, IDS_PRESET_NAME_REFUSED},
                                                           {L"S*", IDOK, IDS_PRESET_NAME_REFUSED},
                                                           {L"nul", IDOK, IDS_PRESET_NAME_REFUSED},
                                                           {L"Soft", IDNO, IDS_CONFIRM_OVERWRITE_PRESET}};
    InSaveDialog(L"", [&](HWND dialog) {
        for (const auto& [name, button, message] : cases) {
            SetDlgItemTextW(dialog, IDC_PRESET_NAME, name);
            EXPECT_EQ(Answer(button, [dialog] { Notify(dialog, IDOK); }), LoadResourceString(message));
        }
        SetDlgItemTextW(dialog, IDC_PRESET_NAME, L"Strong");
        Notify(dialog, IDOK);
    });
    EXPECT_EQ(Combo().GetString(Combo().GetCurSel()), L"Strong");
    EXPECT_EQ(std::distance(fs::recursive_directory_iterator(m_root), {}), 3);
    Choose(1);
    EXPECT_EQ(ShownContrast(), L"42");

    SetContrast(L"9");
    InSaveDialog(L"Soft.preset", [](HWND dialog) { Answer(IDYES, [dialog] { Notify(dialog, IDOK); }); });
    Choose(1);
    EXPECT_EQ(ShownContrast(), L"9");
}

TEST_F(PresetControls, FailuresAreReported) {
    SetContrast(L"42");
    SaveAs(L"Gone");
    fs::remove_all(m_folder);
    EXPECT_EQ(Answer(IDOK, [this] { Choose(1); }), LoadResourceString(IDS_PRESET_LOAD_FAILED));
    EXPECT_EQ(Combo().GetCount(), 1);
    EXPECT_EQ(ShownContrast(), L"42");

    std::wstring message;
    std::optional<CDeferredAction> dismiss;
    InSaveDialog(L"Nowhere", [&](HWND dialog) {
        const auto box = [this] { return GetLastActivePopup(m_dialog->Handle()); };
        dismiss.emplace([&message, box] { message = DismissMessageBox(box()); },
                        [this, dialog, box] { return !IsWindow(dialog) && box() != m_dialog->Handle(); });
        Notify(dialog, IDOK);
    });
    EXPECT_EQ(message, LoadResourceString(IDS_PRESET_SAVE_FAILED));
}

// The two buttons' tips come from the dialog alone: their own never shows.
TEST_F(PresetControls, EachShowsTheStringWithItsIdAsTipUnderTheRealPointer) {
    const auto shownTip = [] {
        for (HWND tip = nullptr; (tip = FindWindowExW(nullptr, tip, TOOLTIPS_CLASSW, nullptr));) {
            wchar_t text[80] = {};
            if (IsWindowVisible(tip) && GetWindowTextW(tip, text, std::size(text)) > 0)
                return std::wstring(text);
        }
        return std::wstring();
    };
    const auto pointAt = [](POINT screen) {
        Xdotool("mousemove " + std::to_string(screen.x) + ' ' + std::to_string(screen.y));
        EXPECT_TRUE(PumpUntil([screen] {
            POINT at = {};
            return GetCursorPos(&at) && at.x == screen.x && at.y == screen.y;
        }));
    };
    for (const UINT id : {IDC_PRESET_COMBO, IDC_PRESET_SAVE, IDC_PRESET_DELETE}) {
        SCOPED_TRACE(id);
        pointAt({0, 0});
        EXPECT_TRUE(PumpUntil([&] { return shownTip().empty(); }));
        RECT rect = {};
        GetWindowRect(m_dialog->Item(id), &rect);
        pointAt({(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2});
        EXPECT_TRUE(PumpUntil([&] { return shownTip() == LoadResourceString(id); })) << shownTip();
    }
    pointAt({0, 0});
    for (const UINT id : {IDC_PRESET_SAVE, IDC_PRESET_DELETE})
        EXPECT_FALSE(dynamic_cast<CTCButton&>(*CWindow::FromHandle(m_dialog->Item(id))).Tip().HasWindow()) << id;
}

TEST_F(PresetControls, ADamagedFileLeavesEveryOptionInRange) {
    std::ofstream(m_folder / "Bad.preset")
        << "\xFF\xFE" << '\0' << "\nContrast : 99999999999\nFeathering:-3\nToolIdx : 5\n"
        << "VectorPointBack : 1\nIterForeBackMask : 1\n";
    SaveAs(L"Good");
    Choose(1);
    WaitUntilIdle();
    EXPECT_EQ(ShownContrast(), L"100");
    EXPECT_EQ(m_dialog->Panel()->GetItemText(IDC_FEATHERING), L"0");
    EXPECT_EQ(m_refineMask.LastResult(), 0);
}

} // namespace
