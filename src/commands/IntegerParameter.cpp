#include "commands/IntegerParameter.h"

CIntegerParameter::CIntegerParameter(std::string name, int minimum, int maximum, int defaultValue)
    : CBoundedParameter(std::move(name), minimum, maximum, defaultValue) {}

void CIntegerParameter::WriteText(std::string& text) const {
    WriteTextLine(text, std::to_string(Stored()));
}

int CIntegerParameter::ReadText(std::string_view valueText) {
    Store(ParseInt(valueText));
    return kParameterOk;
}

int CIntegerParameter::ReadRegistry(const CRegistryKey& key) {
    const std::optional<uint32_t> stored = ReadDword(key, kLongestRegistryValue);
    if (!stored)
        return kParameterFailed;
    Store(static_cast<int32_t>(*stored));
    return kParameterOk;
}

int CIntegerParameter::WriteRegistry(CRegistryKey& key) const {
    return WriteDword(key, static_cast<uint32_t>(Stored()));
}

CGenericParameter& CIntegerParameter::AssignInt(int value) {
    Store(value);
    return *this;
}
