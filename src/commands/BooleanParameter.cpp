#include "commands/BooleanParameter.h"

#include <utility>

namespace {

constexpr std::string_view kTrueText = "True";
constexpr std::string_view kFalseText = "False";

} // namespace

CBooleanParameter::CBooleanParameter(std::string name, bool defaultValue)
    : CGenericParameter(std::move(name)), m_value(defaultValue), m_default(defaultValue) {}

void CBooleanParameter::WriteText(std::string& text) const {
    WriteTextLine(text, m_value ? kTrueText : kFalseText);
}

int CBooleanParameter::ReadText(std::string_view valueText) {
    if (valueText == kTrueText || valueText == kFalseText)
        m_value = valueText == kTrueText;
    return kParameterOk;
}

int CBooleanParameter::ReadRegistry(const CRegistryKey& key) {
    const std::optional<uint32_t> stored = ReadDword(key);
    if (!stored)
        return kParameterFailed;
    m_value = *stored == 1;
    return kParameterOk;
}

int CBooleanParameter::WriteRegistry(CRegistryKey& key) const {
    return WriteDword(key, m_value ? 1 : 0);
}

CGenericParameter& CBooleanParameter::AssignBool(bool value) {
    m_value = value;
    return *this;
}

std::unique_ptr<CGenericParameter> CBooleanParameter::Clone() const {
    auto clone = std::make_unique<CBooleanParameter>(Name(), m_default);
    clone->SetFlags(Flags());
    clone->SetBool(m_value);
    return clone;
}

void CBooleanParameter::CopyValueTo(CGenericParameter& other) const {
    other.SetBool(m_value);
}

bool CBooleanParameter::Equals(const CGenericParameter& other) const {
    const auto* twin = dynamic_cast<const CBooleanParameter*>(&other);
    return twin != nullptr && twin->m_value == m_value;
}
