#include "ui/controls/NumberText.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "ui/controls/SliderScale.h"

namespace {

using enum EEditNumMode;

TEST(NumberText, ReadsTheLeadingNumberAndOtherwiseZero) {
    const struct {
        const wchar_t* text;
        EEditNumMode mode;
        double value;
    } cases[] = {
        {L" \t-12.5px", Tenths, -12.5},
        {L"\v\f\r\n3", Whole, 3},
        {L"+.5", Whole, 0.5},
        {L"5E1", Whole, 50},
        {L"5e", Whole, 5},
        {L"1,5", Tenths, 1},
        {L"7\u0131", Whole, 7},
        {L"", Whole, 0},
        {L"nan", Whole, 0},
        {L"-inf", Whole, 0},
        {L"0x10", Whole, 0},
        {L"--5", Whole, 0},
        {L"+-5", Whole, 0},
        {L"1e999", Whole, HUGE_VAL},
        {L"-1e999", Whole, -HUGE_VAL},
        {L"1e-999", Whole, 0},
        {L"fF", Hexadecimal, 255},
        {L"0x1e", Hexadecimal, 30},
        {L"ffffffff", Hexadecimal, -1},
        {L"-a", Hexadecimal, -10},
        {L"g", Hexadecimal, 0},
    };
    for (const auto& [text, mode, value] : cases)
        EXPECT_EQ(ParseNumber(text, mode), value) << testing::PrintToString(text);
}

TEST(NumberText, WritesEachModesDigits) {
    EXPECT_EQ(FormatNumber(37.6, Whole), L"38");
    EXPECT_EQ(FormatNumber(-0.26, Tenths), L"-0.3");
    EXPECT_EQ(FormatNumber(2, Hundredths), L"2.00");
    EXPECT_EQ(FormatNumber(0.0016, Thousandths), L"0.002");
    EXPECT_EQ(FormatNumber(255.9, Hexadecimal), L"ff");
    EXPECT_EQ(FormatNumber(-1, Hexadecimal), L"ffffffff");
    EXPECT_EQ(ParseNumber(FormatNumber(-1.7e308, Thousandths), Whole), -1.7e308);
    EXPECT_EQ(TruncateToInt(1e300), INT_MAX);
}

TEST(NumberText, FiltersTypingByModeAndLocale) {
    const NumberFilter german = {L",", L"-"};
    const struct {
        EEditNumMode mode;
        const wchar_t* kept;
        size_t position;
        const wchar_t* accepted;
    } cases[] = {
        {Whole, L"", 0, L"7\b-"},       {Whole, L"1", 1, L"7\b-eE"},       {Tenths, L"1", 1, L"7\b-,eE"},
        {Tenths, L"1,5E2", 1, L"7\b-"}, {Hexadecimal, L"e", 0, L"7\beEf"},
    };
    for (const auto& [mode, kept, position, expected] : cases) {
        std::wstring accepted;
        for (const wchar_t typed : std::wstring_view(L"7\b-,.eEfg +\x16")) {
            if (german.Accepts(typed, mode, kept, position))
                accepted += typed;
        }
        EXPECT_EQ(accepted, expected);
    }
}

TEST(SliderScale, MapsTheTrackOntoTheRange) {
    const CSliderScale linear(0.5, 10.5, EEditNumScale::Linear);
    EXPECT_EQ(linear.ValueAt(-20, 100), 0.5);
    EXPECT_EQ(linear.ValueAt(25, 100), 3);
    EXPECT_EQ(linear.ValueAt(120, 100), 10.5);
    EXPECT_EQ(linear.WholeValueAt(34, 100), 3);
    EXPECT_EQ(linear.WholeValueAt(0, 100), 1);

    const CSliderScale logarithmic(1, 1000, EEditNumScale::Logarithmic);
    EXPECT_NEAR(logarithmic.ValueAt(30, 90), 10, 1e-9);
    EXPECT_EQ(logarithmic.WholeValueAt(90, 90), 1000);
    EXPECT_EQ(logarithmic.ThumbPosition(101, 3, 93, 4), 63);

    for (const double min : {0, -100}) {
        EXPECT_EQ(CSliderScale(min, 100, EEditNumScale::Logarithmic).ValueAt(50, 100), (min + 100) / 2);
    }
}

TEST(SliderScale, KeepsTheWholeThumbOnTheTrack) {
    const CSliderScale scale(0, 100, EEditNumScale::Linear);
    EXPECT_EQ(scale.ThumbPosition(0, 3, 104, 4), 7);
    EXPECT_EQ(scale.ThumbPosition(100, 3, 104, 4), 99);
    EXPECT_EQ(CSliderScale(5, 5, EEditNumScale::Linear).ThumbPosition(5, 3, 104, 4), 7);
}

TEST(SliderScale, OpensWithTheThumbUnderThePress) {
    const CSliderScale scale(0, 100, EEditNumScale::Linear);
    EXPECT_EQ(scale.GrabOffset(30.5, 100, 4, 5), 28);  // a pixel less in the lower half
    EXPECT_EQ(scale.GrabOffset(30.5, 100, 4, 40), -6); // right of the button, toward zero as well
    EXPECT_EQ(scale.GrabOffset(80, 100, 4, 5), 79);
    EXPECT_EQ(CSliderScale(1, 10000, EEditNumScale::Logarithmic).GrabOffset(50, 100, 4, 0), 45);
    EXPECT_EQ(CSliderScale(5, 5, EEditNumScale::Linear).GrabOffset(5, 100, 4, 5), 99);
}

} // namespace
