#include "commands/GenericParameter.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>
#include <utility>

#include "commands/RegistryKey.h"

CGenericParameter::CGenericParameter(std::string name) : m_name(std::move(name)) {}

void CGenericParameter::SetName(std::string name) {
    m_name = std::move(name);
}

std::unique_ptr<CGenericParameter> CGenericParameter::Clone() const {
    return std::make_unique<CGenericParameter>(m_name);
}

void CGenericParameter::WriteTextLine(std::string& text, std::string_view valueText) const {
    text.append("\t").append(m_name).append(" : ").append(valueText).append("\n");
}

std::optional<uint32_t> CGenericParameter::ReadDword(const CRegistryKey& key, size_t maxSize) const {
    std::array<std::byte, kLongestRegistryValue> buffer{};
    uint32_t value = 0;
    if (key.Read(m_name, std::span(buffer).first(maxSize)).value_or(0) < sizeof value)
        return std::nullopt;
    std::memcpy(&value, buffer.data(), sizeof value);
    return value;
}

int CGenericParameter::WriteDword(CRegistryKey& key, uint32_t value) const {
    return key.WriteDword(m_name, value) ? kParameterOk : kParameterFailed;
}

int CGenericParameter::ParseInt(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
    const bool isNegative = text.starts_with('-');
    if (isNegative || text.starts_with('+'))
        text.remove_prefix(1);
    const int64_t limit = isNegative ? -int64_t{INT_MIN} : INT_MAX;
    int64_t magnitude = 0;
    for (const char digit : text.substr(0, text.find_first_not_of("0123456789")))
        magnitude = std::min(magnitude * 10 + (digit - '0'), limit);
    return static_cast<int>(isNegative ? -magnitude : magnitude);
}
