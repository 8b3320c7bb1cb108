// What the integer, colour and pointer parameters share: a number with bounds and a default.
#pragma once

#include <algorithm>
#include <atomic>
#include <utility>

#include "commands/GenericParameter.h"

// `Self` is the subclass; it is constructed from the same four arguments.
template <class Self, class Number>
class CBoundedParameter : public CGenericParameter {
public:
    CBoundedParameter(std::string name, Number minimum, Number maximum, Number defaultValue)
        : CGenericParameter(std::move(name)),
          m_minimum(minimum),
          m_maximum(maximum),
          m_default(defaultValue),
          m_value(defaultValue) {}

    std::unique_ptr<CGenericParameter> Clone() const override {
        auto clone = std::make_unique<Self>(Name(), m_minimum, m_maximum, m_default);
        clone->SetFlags(Flags());
        clone->Store(Stored());
        return clone;
    }

    void CopyValueTo(CGenericParameter& other) const override {
        if (CBoundedParameter* twin = dynamic_cast<Self*>(&other)) {
            twin->m_minimum = m_minimum;
            twin->m_maximum = m_maximum;
            twin->m_default = m_default;
            twin->Store(Stored());
        }
    }

    bool Equals(const CGenericParameter& other) const override {
        const auto* twin = dynamic_cast<const Self*>(&other);
        return twin != nullptr && twin->Stored() == Stored();
    }

    void ResetToDefault() override { Store(m_default); }

protected:
    // The stored value may lie outside the bounds.
    Number Stored() const { return m_value; }
    void Store(Number value) { m_value = value; }
    bool IsInRange(Number value) const { return value >= m_minimum && value <= m_maximum; }
    // The maximum wins when the bounds cross.
    Number Clamped(Number value) const { return std::min(std::max(value, m_minimum), m_maximum); }

private:
    Number m_minimum;
    Number m_maximum;
    Number m_default;
    std::atomic<Number> m_value;
};
