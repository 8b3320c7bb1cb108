#include "ui/controls/NumberText.h"

#include <windows.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

constexpr int kHexBase = 16;

bool Holds(std::wstring_view text, wchar_t character) {
    return text.find(character) != std::wstring_view::npos;
}

bool HoldsAnyOf(std::wstring_view text, std::wstring_view characters) {
    return text.find_first_of(characters) != std::wstring_view::npos;
}

// The text's leading ASCII characters in lower case; no number goes on beyond them.
std::string LowerCaseAscii(std::wstring_view text) {
    std::string ascii;
    for (const wchar_t character : text) {
        if (character > L'~')
            break;
        const bool upper = character >= L'A' && character <= L'Z';
        ascii += static_cast<char>(upper ? character - L'A' + L'a' : character);
    }
    return ascii;
}

bool SkipPrefix(std::string_view& text, std::string_view prefix) {
    const bool found = text.starts_with(prefix);
    if (found)
        text.remove_prefix(prefix.size());
    return found;
}

// Of a number that no double can hold: whether it is too small rather than too large.
bool IsTiny(std::string_view number) {
    const size_t exponent = number.find('e');
    if (exponent != std::string_view::npos)
        return number[exponent + 1] == '-';
    return number[number.find_first_not_of('0')] == '.';
}

double ParseUnsignedDecimal(std::string_view text) {
    // from_chars would also take "nan", "inf" and a second sign.
    if (text.find_first_of("0123456789.") != 0)
        return 0;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range)
        return IsTiny({text.data(), end}) ? 0 : std::numeric_limits<double>::infinity();
    return value;
}

uint32_t ParseUnsignedHex(std::string_view text) {
    SkipPrefix(text, "0x");
    uint32_t value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value, kHexBase);
    return result.ec == std::errc::result_out_of_range ? std::numeric_limits<uint32_t>::max() : value;
}

int DecimalsOf(EEditNumMode mode) {
    switch (mode) {
        case EEditNumMode::Thousandths: return 3;
        case EEditNumMode::Hundredths: return 2;
        case EEditNumMode::Tenths: return 1;
        default: return 0;
    }
}

std::wstring UserLocaleText(LCTYPE item) {
    std::array<wchar_t, 10> text{};
    GetLocaleInfoW(LOCALE_USER_DEFAULT, item, text.data(), static_cast<int>(text.size()));
    text.back() = 0;
    return text.data();
}

} // namespace

double StepOf(EEditNumMode mode) {
    constexpr std::array kSteps{0.001, 0.01, 0.1, 1.0, 1.0};
    const auto index = static_cast<size_t>(mode);
    return index < kSteps.size() ? kSteps[index] : 0;
}

double ParseNumber(std::wstring_view text, EEditNumMode mode) {
    text.remove_prefix(std::min(text.find_first_not_of(L" \t\n\v\f\r"), text.size()));
    const std::string ascii = LowerCaseAscii(text);
    std::string_view number = ascii;
    const bool negative = !SkipPrefix(number, "+") && SkipPrefix(number, "-");

    if (mode == EEditNumMode::Hexadecimal) {
        const uint32_t bits = ParseUnsignedHex(number);
        return static_cast<int32_t>(negative ? 0 - bits : bits);
    }
    const double magnitude = ParseUnsignedDecimal(number);
    return negative && magnitude != 0 ? -magnitude : magnitude;
}

std::wstring FormatNumber(double value, EEditNumMode mode) {
    // Room for the largest double written out in full, with its sign and decimals.
    std::array<char, std::numeric_limits<double>::max_exponent10 + 8> text{};
    char* const first = text.data();
    char* const last = first + text.size();
    if (mode == EEditNumMode::Hexadecimal)
        return {first, std::to_chars(first, last, static_cast<uint32_t>(TruncateToInt(value)), kHexBase).ptr};
    return {first, std::to_chars(first, last, value, std::chars_format::fixed, DecimalsOf(mode)).ptr};
}

int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

NumberFilter NumberFilter::ForUser() {
    return {UserLocaleText(LOCALE_SDECIMAL), UserLocaleText(LOCALE_SNEGATIVESIGN)};
}

bool NumberFilter::Accepts(wchar_t typed, EEditNumMode mode, std::wstring_view kept, size_t position) const {
    if (Holds(L"0123456789\b", typed))
        return true;
    if (mode == EEditNumMode::Hexadecimal)
        return Holds(L"abcdefABCDEF", typed);
    if (Holds(decimalSeparator, typed))
        return DecimalsOf(mode) > 0 && !HoldsAnyOf(kept, decimalSeparator);
    constexpr std::wstring_view kExponent = L"eE";
    if (Holds(kExponent, typed))
        return position > 0 && !HoldsAnyOf(kept, kExponent);
    return Holds(negativeSign, typed);
}
