// What only the real registry can hold: values of other types and lengths.
#include <gtest/gtest.h>

#include "commands/ToolParameters.h"

namespace {

using enum EParameterId;

constexpr wchar_t kKeyPath[] = L"Software\\Nelvoro\\Veltrace Kestel\\3.2\\Test";

CParameterSet MakeChangedSet() {
    CParameterSet set;
    set.SetName(ToolSetName("Test"));
    DeclareToolParameters(set, EToolCommand::Eraser, {Strength, FillHoles});
    set.AddColor(CheckerMatte1, 0, 0xFF, 30);
    set.SetInt(Strength, 9);
    set.SetBool(FillHoles, true);
    set.SetColor(CheckerMatte1, 9);
    return set;
}

TEST(Registry, HoldsOneDwordForEachOption) {
    ASSERT_EQ(MakeChangedSet().SaveToRegistry(), 0);
    DWORD value = 0;
    DWORD size = sizeof value;
    EXPECT_EQ(RegGetValueW(HKEY_CURRENT_USER, kKeyPath, L"Strength", RRF_RT_REG_DWORD, nullptr, &value, &size), 0);
    EXPECT_EQ(value, 9U);
    EXPECT_EQ(RegGetValueW(HKEY_CURRENT_USER, kKeyPath, L"IterHolder", RRF_RT_ANY, nullptr, nullptr, nullptr),
              ERROR_FILE_NOT_FOUND);
}

TEST(Registry, AValueThatCannotBeUsedGivesTheDefault) {
    struct Case {
        DWORD number, size;
        int strength;
        bool fillHoles;
        uint32_t color;
    };
    for (const Case& each : {Case{1, 4, 1, true, 1},
                             {2, 4, 2, false, 2},
                             {256, 4, 100, false, 30},
                             {1, 0, 30, false, 30},
                             {1, 3, 30, false, 30},
                             {1, 64, 1, false, 30},
                             {1, 65, 30, false, 30}}) {
        SCOPED_TRACE(std::to_string(each.number) + " in " + std::to_string(each.size) + " bytes");
        const DWORD data[17] = {each.number};
        for (const wchar_t* name : {L"Strength", L"FillHoles", L"CheckerMatte1"})
            ASSERT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, kKeyPath, name, REG_BINARY, data, each.size), 0);
        CParameterSet set = MakeChangedSet();
        set.SetInt(ToolIdx, 5);
        EXPECT_EQ(set.LoadFromRegistry(), 0);
        EXPECT_EQ(set.GetInt(Strength), each.strength);
        EXPECT_EQ(set.GetBool(FillHoles), each.fillHoles);
        EXPECT_EQ(set.GetColor(CheckerMatte1), each.color);
        EXPECT_EQ(set.GetInt(ToolIdx), static_cast<int>(EToolCommand::Eraser));
    }
}

} // namespace
