#include "commands/PresetFormat.h"

#include <algorithm>
#include <array>

#include "commands/ParameterSet.h"

namespace {

// The longest name that Windows' file systems hold.
constexpr size_t kLongestFileName = 255;

template <class Text>
Text Trimmed(Text text, const typename Text::value_type* blanks) {
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    return text.substr(0, text.find_last_not_of(blanks) + 1);
}

void ParseLine(std::string_view line, CParameterSet& parameters) {
    constexpr std::string_view kSeparators = " \t:";
    line = Trimmed(line, " \t");
    const std::string_view name = line.substr(0, line.find_first_of(kSeparators));
    const size_t valueStart = line.find_first_not_of(kSeparators, name.size());
    CGenericParameter* parameter = parameters.FindByName(name);
    if (parameter != nullptr && valueStart != std::string_view::npos)
        parameter->ReadText(line.substr(valueStart));
}

bool EqualsIgnoringCase(std::wstring_view text, std::wstring_view lowerCase) {
    return std::ranges::equal(text, lowerCase, [](wchar_t c, wchar_t lower) {
        return (c >= L'A' && c <= L'Z' ? c - L'A' + L'a' : c) == lower;
    });
}

// Windows opens a device for these names in every folder and with every ending.
bool IsDeviceName(std::wstring_view fileName) {
    constexpr std::array<std::wstring_view, 6> kDevices = {L"con", L"prn", L"aux", L"nul", L"conin$", L"conout$"};
    constexpr std::wstring_view kPortNumbers = L"0123456789\u00B9\u00B2\u00B3";
    const std::wstring_view stem = Trimmed(fileName.substr(0, fileName.find(L'.')), L" ");
    if (stem.size() == 4 && kPortNumbers.find(stem.back()) != std::wstring_view::npos)
        return EqualsIgnoringCase(stem.substr(0, 3), L"com") || EqualsIgnoringCase(stem.substr(0, 3), L"lpt");
    return std::ranges::any_of(kDevices, [stem](std::wstring_view device) { return EqualsIgnoringCase(stem, device); });
}

} // namespace

void ParsePreset(std::string_view text, CParameterSet& parameters) {
    parameters.ResetToDefaults(true);
    while (!text.empty()) {
        std::string_view line = text.substr(0, text.find('\n'));
        text.remove_prefix(std::min(line.size() + 1, text.size()));
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        ParseLine(line, parameters);
    }
}

std::optional<std::wstring> MakePresetFileName(std::wstring_view typedName) {
    std::wstring name(Trimmed(typedName, L" \t\n\v\f\r"));
    if (!name.ends_with(kPresetEnding))
        name += kPresetEnding;
    return IsPlainFileName(name) ? std::optional(name) : std::nullopt;
}

bool IsPlainFileName(std::wstring_view name) {
    // Windows drops a closing dot or blank, which would name another file.
    if (name.empty() || name.size() > kLongestFileName || name.ends_with(L'.') || name.ends_with(L' '))
        return false;
    return name.find_first_of(L"\\/:*?\"<>|") == std::wstring_view::npos &&
           std::ranges::none_of(name, [](wchar_t c) { return c < L' '; }) && !IsDeviceName(name);
}

std::optional<std::wstring_view> PresetBaseName(std::wstring_view fileName) {
    const size_t baseLength = fileName.size() - std::min(fileName.size(), kPresetEnding.size());
    if (!EqualsIgnoringCase(fileName.substr(baseLength), kPresetEnding))
        return std::nullopt;
    return fileName.substr(0, baseLength);
}
