// A switch. It can also be read and written as an integer, 0 or 1.
#pragma once

#include <atomic>

#include "commands/GenericParameter.h"

class CBooleanParameter final : public CGenericParameter {
public:
    explicit CBooleanParameter(std::string name = "Boolean Parameter", bool defaultValue = false);

    void WriteText(std::string& text) const override;
    int ReadText(std::string_view valueText) override;
    int ReadRegistry(const CRegistryKey& key) override;
    int WriteRegistry(CRegistryKey& key) const override;

    void SetBool(bool value) override { m_value = value; }
    void SetInt(int value) override { m_value = value != 0; }
    void GetBool(bool& value) const override { value = m_value; }
    void GetInt(int& value) const override { value = m_value ? 1 : 0; }
    CGenericParameter& AssignBool(bool value) override;
    CGenericParameter& AssignInt(int value) override { return AssignBool(value != 0); }

    std::unique_ptr<CGenericParameter> Clone() const override;
    void CopyValueTo(CGenericParameter& other) const override;
    bool Equals(const CGenericParameter& other) const override;
    void ResetToDefault() override { m_value = m_default; }

private:
    std::atomic<bool> m_value;
    bool m_default;
};
