#include "commands/ColorParameter.h"

#include <array>

namespace {

// In the order of the colour word's bytes, lowest first.
constexpr std::array<std::string_view, 3> kKeywords = {"Red", "Green", "Blue"};

std::string_view TakeWord(std::string_view& text) {
    constexpr std::string_view kBlanks = " \t";
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    const std::string_view word = text.substr(0, text.find_first_of(kBlanks));
    text.remove_prefix(word.size());
    return word;
}

} // namespace

CColorParameter::CColorParameter(std::string name, uint32_t minimum, uint32_t maximum, uint32_t defaultValue)
    : CBoundedParameter(std::move(name), minimum, maximum, defaultValue) {}

void CColorParameter::WriteText(std::string& text) const {
    std::string words;
    uint32_t color = Stored();
    for (const std::string_view keyword : kKeywords) {
        words.append(words.empty() ? "" : " ").append(keyword).append(" ").append(std::to_string(color & 0xFFU));
        color >>= 8;
    }
    WriteTextLine(text, words);
}

int CColorParameter::ReadText(std::string_view valueText) {
    uint32_t color = 0;
    for (size_t channel = 0; channel < kKeywords.size(); ++channel) {
        if (TakeWord(valueText) != kKeywords[channel])
            return kParameterFailed;
        color |= (static_cast<uint32_t>(ParseInt(TakeWord(valueText))) & 0xFFU) << (8 * channel);
    }
    return StoreIfInRange(color);
}

int CColorParameter::ReadRegistry(const CRegistryKey& key) {
    const std::optional<uint32_t> stored = ReadDword(key);
    return stored ? StoreIfInRange(*stored) : kParameterFailed;
}

int CColorParameter::WriteRegistry(CRegistryKey& key) const {
    return WriteDword(key, Stored());
}

CGenericParameter& CColorParameter::AssignColor(uint32_t value) {
    Store(value);
    return *this;
}

int CColorParameter::StoreIfInRange(uint32_t value) {
    if (!IsInRange(value)) {
        ResetToDefault();
        return kParameterOutOfRange;
    }
    Store(value);
    return kParameterOk;
}
