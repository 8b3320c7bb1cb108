// A whole number. What the registry or a preset says is kept as it is and clamped on the way out.
#pragma once

#include "commands/BoundedParameter.h"

class CIntegerParameter final : public CBoundedParameter<CIntegerParameter, int32_t> {
public:
    explicit CIntegerParameter(std::string name = "integer param", int minimum = 0, int maximum = 0,
                               int defaultValue = 0);

    void WriteText(std::string& text) const override;
    int ReadText(std::string_view valueText) override;
    int ReadRegistry(const CRegistryKey& key) override;
    int WriteRegistry(CRegistryKey& key) const override;

    void SetInt(int value) override { Store(Clamped(value)); }
    void GetInt(int& value) const override { value = Clamped(Stored()); }
    CGenericParameter& AssignInt(int value) override;
};
