// How a numeric field reads, writes and filters its text. Reading and writing never depend on a locale.
#pragma once

#include <string>
#include <string_view>

enum class EEditNumMode { Thousandths = 0, Hundredths = 1, Tenths = 2, Whole = 3, Hexadecimal = 4 };

// What an arrow key or a notch of the wheel adds; 0 for a number that is no mode.
double StepOf(EEditNumMode mode);

// The number that the text begins with, after blanks; 0 when there is none. The decimal point is ".".
double ParseNumber(std::wstring_view text, EEditNumMode mode);

std::wstring FormatNumber(double value, EEditNumMode mode);

// Toward zero. A value beyond the range of int gives the nearest end, one that is not a number 0.
int TruncateToInt(double value);

// Decides which typed characters may become part of a number.
struct NumberFilter {
    std::wstring decimalSeparator;
    std::wstring negativeSign;

    static NumberFilter ForUser();

    // `kept` is the field's text without its selection, and `position` is where the selection began.
    bool Accepts(wchar_t typed, EEditNumMode mode, std::wstring_view kept, size_t position) const;
};
