#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "commands/PresetManager.h"
#include "commands/ToolParameters.h"
#include "platform/Handles.h"

namespace {

namespace fs = std::filesystem;
using enum EPresetResult;

class Presets : public testing::Test {
protected:
    Presets() {
        fs::create_directories(folder);
        presets.SetFolder(folder.wstring());
        options.SetName("Tool");
        options.AddInteger(EParameterId::Strength, 0, 100, 30);
    }
    ~Presets() override { fs::remove_all(folder); }

    EPresetResult Save(const std::wstring& fileName) {
        return presets.SaveAs(options, [&] { return fileName; });
    }

    std::string Contents(const wchar_t* fileName) const {
        std::ifstream file(folder / fileName, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }

    auto FileCount() const { return std::distance(fs::directory_iterator(folder), {}); }

    fs::path folder = fs::temp_directory_path() / (L"Pr\u00E9r\u00E9glages " + std::to_wstring(GetCurrentProcessId()));
    CPresetManager presets;
    CParameterSet options;
};

TEST_F(Presets, AreSavedListedAndLoadedAsFiles) {
    std::ofstream(folder / "Notes.txt");
    std::ofstream(folder / "Old.PRESET");
    fs::create_directory(folder / "Folder.preset");
    EXPECT_EQ(presets.ListPresets().selected, -1);

    options.SetInt(EParameterId::Strength, 7);
    EXPECT_FALSE(presets.Exists(L"\u67D4.preset"));
    ASSERT_EQ(Save(L"\u67D4.preset"), Done);
    EXPECT_TRUE(presets.Exists(L"\u67D4.preset"));
    EXPECT_EQ(Contents(L"\u67D4.preset"), "Tool\r\n\tStrength : 7\r\n");

    const PresetList list = presets.ListPresets();
    EXPECT_TRUE(std::ranges::is_permutation(list.entries, std::vector<std::wstring>{L"Default", L"Old", L"\u67D4"}));
    EXPECT_EQ(list.entries.at(list.selected), L"\u67D4");
    presets.SetName(L"default");
    EXPECT_EQ(presets.ListPresets().selected, 0);

    options.SetInt(EParameterId::Strength, 8);
    EXPECT_EQ(presets.Load(presets.PathOfEntry(L"Missing"), options), Failed);
    EXPECT_EQ(options.GetInt(EParameterId::Strength), 8);
    EXPECT_EQ(presets.Load(presets.PathOfEntry(L"\u67D4"), options), Done);
    EXPECT_EQ(options.GetInt(EParameterId::Strength), 7);
    EXPECT_EQ(presets.Load(presets.PathOfEntry(L"Old"), options), Done);
    EXPECT_EQ(options.GetInt(EParameterId::Strength), 30);
}

TEST_F(Presets, AFailedSaveLeavesTheOldFileWholeAndNoOther) {
    ASSERT_EQ(Save(L"Soft.preset"), Done);
    const std::string old = Contents(L"Soft.preset");
    options.SetInt(EParameterId::Strength, 7);
    {
        const UniqueKernelHandle reader(CreateFileW(presets.Path().c_str(), GENERIC_READ,
                                                    FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0,
                                                    nullptr));
        EXPECT_EQ(Save(L"Soft.preset"), Failed);
    }
    EXPECT_EQ(Save(L"..\\Outside.preset"), Failed);
    EXPECT_EQ(presets.SaveAs(options, [] { return std::nullopt; }), Cancelled);
    EXPECT_EQ(Contents(L"Soft.preset"), old);
    EXPECT_EQ(FileCount(), 1);
    EXPECT_EQ(presets.Name(), L"Soft.preset");

    ASSERT_EQ(Save(L"Soft.preset"), Done);
    EXPECT_NE(Contents(L"Soft.preset"), old);

    presets.SetFolder(L"");
    EXPECT_EQ(Save(L"Soft.preset"), Failed);
    EXPECT_EQ(presets.ListPresets().entries.size(), 1U);
}

TEST_F(Presets, OnlyADeletionThatHappenedForgetsTheCurrentOne) {
    const auto remove = [](const std::wstring& path) { return DeleteFileW(path.c_str()) ? Done : Failed; };
    EXPECT_EQ(presets.DeleteCurrent(remove), Cancelled);
    presets.SetPath(presets.PathOfEntry(L"*"));
    EXPECT_EQ(presets.DeleteCurrent([](const std::wstring&) { return Done; }), Failed);

    ASSERT_EQ(Save(L"Soft.preset"), Done);
    for (const EPresetResult answer : {Cancelled, Failed})
        EXPECT_EQ(presets.DeleteCurrent([answer](const std::wstring&) { return answer; }), answer);
    EXPECT_EQ(presets.DeleteCurrent(remove), Done);
    EXPECT_EQ(FileCount(), 0);
    EXPECT_TRUE(presets.Name().empty() && presets.Path().empty());
}

} // namespace
