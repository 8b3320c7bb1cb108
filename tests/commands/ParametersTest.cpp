#include <gtest/gtest.h>

#include <climits>
#include <random>

#include "commands/BooleanParameter.h"
#include "commands/ColorParameter.h"
#include "commands/IntegerParameter.h"
#include "commands/PresetFormat.h"
#include "commands/ToolParameters.h"

namespace {

using enum EParameterId;

CParameterSet MakeSet() {
    CParameterSet set;
    set.SetName(ToolSetName("Test"));
    DeclareToolParameters(set, EToolCommand::RefineMask,
                          {FillHoles, VectorPointBack, Feathering, ObjectBackgroundPreference});
    set.AddColor(CheckerMatte2, 0, 0xFFFFFF, 0xC3CDD0);
    return set;
}

std::string TextOf(const CParameterSet& set) {
    std::string text;
    set.WriteText(text);
    return text;
}

TEST(Parameters, AnIntegerKeepsWhatItReadsAndClampsOnTheWayOut) {
    const std::pair<const char*, const char*> cases[] = {{"15", "15"},
                                                         {"+7x", "7"},
                                                         {"-3", "-3"},
                                                         {"x1", "0"},
                                                         {"- 1", "0"},
                                                         {"99999999999999999999", "2147483647"},
                                                         {"-99999999999999999999", "-2147483648"}};
    for (const auto& [text, kept] : cases) {
        CIntegerParameter parameter("n", 0, 10, 1);
        parameter.ReadText(text);
        int value = -1;
        parameter.GetInt(value);
        EXPECT_EQ(value, std::clamp(std::stoi(kept), 0, 10));
        std::string line;
        parameter.Clone()->WriteText(line);
        EXPECT_EQ(line, "\tn : " + std::string(kept) + "\n");
    }
}

TEST(Parameters, AColourIsReadByKeywordsAndCheckedAgainstItsRange) {
    struct Case {
        const char* text;
        int result;
        uint32_t value;
    };
    for (const Case& each : {Case{"Red 300 Green\t2  Blue 3 more", kParameterOk, 0x03022C},
                             {"Red -1 Green 2 Blue", kParameterOk, 0x0002FF},
                             {"Green 1 Red 2 Blue 3", kParameterFailed, 0x77},
                             {"Red 1 Green 2 blue 3", kParameterFailed, 0x77},
                             {"Red 0 Green 0 Blue 128", kParameterOutOfRange, 0x55}}) {
        CColorParameter parameter("c", 0, 0x7FFFFF, 0x55);
        parameter.SetColor(0x77);
        EXPECT_EQ(parameter.ReadText(each.text), each.result) << each.text;
        uint32_t value = 0;
        parameter.GetColor(value);
        EXPECT_EQ(value, each.value) << each.text;
    }
}

TEST(Parameters, CopyAndCompareOnlyWithinTheirClass) {
    CIntegerParameter wide("wide", 0, 100, 50);
    CIntegerParameter narrow("narrow", 0, 1, 0);
    CBooleanParameter flag;
    wide.AssignInt(200).CopyValueTo(narrow);
    wide.CopyValueTo(flag);
    EXPECT_TRUE(narrow.Equals(wide));
    EXPECT_TRUE(flag.Equals(CBooleanParameter()));
    EXPECT_FALSE(flag.Equals(CIntegerParameter()));
    int value = 0;
    narrow.GetInt(value);
    EXPECT_EQ(value, 100);
    narrow.ResetToDefault();
    narrow.GetInt(value);
    EXPECT_EQ(value, 50);
}

TEST(ParameterSet, WritesItsFlaggedValuesInTheOrderOfTheirIds) {
    CParameterSet set = MakeSet();
    set.SetPointer(VectorPointBack, &set);
    set.SetInt(Feathering, 99);
    set.FindById(ObjectBackgroundPreference)->SetFlags(0);
    EXPECT_EQ(TextOf(set),
              "Veltrace Kestel\\3.2\\Test\n"
              "\tCheckerMatte2 : Red 208 Green 205 Blue 195\n"
              "\tToolIdx : 32797\n"
              "\tFeathering : 50\n"
              "\tFillHoles : False\n");
}

TEST(ParameterSet, CopiesAreIndependent) {
    CParameterSet set = MakeSet();
    set.SetInt(FillHoles, 2);
    set.SetPointer(VectorPointBack, &set);
    const std::string before = TextOf(set);
    CParameterSet copy;
    copy.AddBoolean(LastRun);
    copy = set;
    set.ResetToDefaults(false);
    EXPECT_NE(TextOf(set), before);
    EXPECT_EQ(TextOf(copy), before);
    EXPECT_EQ(copy.GetPointer<CParameterSet>(VectorPointBack), &set);
    EXPECT_EQ(copy.FindByName("Feathering"), copy.FindById(Feathering));
    EXPECT_EQ(copy.FindByName("feathering"), nullptr);
}

TEST(ParameterSet, ComesBackFromTheRegistryButForItsPointers) {
    CParameterSet saved = MakeSet();
    saved.SetInt(ObjectBackgroundPreference, -7);
    saved.SetBool(FillHoles, true);
    saved.SetColor(CheckerMatte2, 0x010203);
    saved.SetPointer(VectorPointBack, &saved);
    EXPECT_EQ(saved.LoadFromRegistry(), kRegistryFailed);
    EXPECT_EQ(saved.GetInt(ObjectBackgroundPreference), -7);
    ASSERT_EQ(saved.SaveToRegistry(), 0);

    CParameterSet loaded = MakeSet();
    loaded.SetPointer(VectorPointBack, &loaded);
    ASSERT_EQ(loaded.LoadFromRegistry(), 0);
    EXPECT_EQ(TextOf(loaded), TextOf(saved));
    EXPECT_EQ(loaded.GetPointer<CParameterSet>(VectorPointBack), &loaded);
}

TEST(PresetFormat, TakesOverTheLinesThatItUnderstandsAndResetsTheRest) {
    CParameterSet set = MakeSet();
    set.SetColor(CheckerMatte2, 1);
    set.SetPointer(VectorPointBack, &set);
    ParsePreset(
        "Another tool\r\n\r\n \t\nStrength : 3\n  Feathering:: \t7 \r\nFeathering :\nFillHoles True\t\r\n"
        "FillHoles : false\nVectorPointBack : 1234\nObjectBackgroundPreference : -999",
        set);
    EXPECT_EQ(set.GetInt(Feathering), 7);
    EXPECT_TRUE(set.GetBool(FillHoles));
    EXPECT_EQ(set.GetInt(ObjectBackgroundPreference), -250);
    EXPECT_EQ(set.GetColor(CheckerMatte2), 0xC3CDD0U);
    EXPECT_EQ(set.GetPointer<void>(VectorPointBack), nullptr);
}

TEST(PresetFormat, DamagedTextLeavesEveryOptionInRange) {
    CParameterSet set = MakeSet();
    const std::string whole = TextOf(set);
    std::mt19937 random(1);
    for (int round = 0; round < 2000; ++round) {
        std::string text = whole;
        for (int i = 0; i < 12; ++i)
            text.insert(random() % text.size(), 1,
                        i % 4 ? "0123456789-: \n"[random() % 14] : static_cast<char>(random()));
        ParsePreset(std::string_view(text).substr(0, 1 + random() % (2 * text.size())), set);
        ASSERT_EQ(set.GetInt(Feathering), std::clamp(set.GetInt(Feathering), 0, 50));
        ASSERT_LE(std::abs(set.GetInt(ObjectBackgroundPreference)), 250);
        ASSERT_LE(set.GetColor(CheckerMatte2), 0xFFFFFFU);
    }
}

TEST(PresetFormat, ANameStaysOneFileInItsFolder) {
    const std::pair<const wchar_t*, const wchar_t*> accepted[] = {{L" Soft edges\t", L"Soft edges.preset"},
                                                                  {L"Soft.preset", L"Soft.preset"},
                                                                  {L"Soft.PRESET", L"Soft.PRESET.preset"},
                                                                  {L"", L".preset"},
                                                                  {L"..", L"...preset"},
                                                                  {L"Console", L"Console.preset"},
                                                                  {L"Comb", L"Comb.preset"}};
    for (const auto& [typed, fileName] : accepted)
        EXPECT_EQ(MakePresetFileName(typed), fileName);
    for (const wchar_t* typed : {L"..\\up", L"a/b", L"C:x", L"*", L"a?", L"a<", L"a|b", L"\"", L"a\tb", L"NUL",
                                 L"con.txt", L"Aux .x", L"COM1", L"lpt\u00B2"})
        EXPECT_EQ(MakePresetFileName(typed), std::nullopt) << typed;
    EXPECT_EQ(MakePresetFileName(std::wstring(249, L'a')), std::nullopt);
}

} // namespace
