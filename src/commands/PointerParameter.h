// The address of an object that the user interface lends to a command. It is never saved or loaded.
#pragma once

#include "commands/BoundedParameter.h"

class CPointerParameter final : public CBoundedParameter<CPointerParameter, int64_t> {
public:
    explicit CPointerParameter(std::string name = "pointer param", int64_t minimum = 0, int64_t maximum = 0,
                               int64_t defaultValue = 0)
        : CBoundedParameter(std::move(name), minimum, maximum, defaultValue) {}

    int ReadText(std::string_view /*valueText*/) override { return kParameterOk; }

    void SetInt64(int64_t value) override { Store(Clamped(value)); }
    void GetInt64(int64_t& value) const override { value = Clamped(Stored()); }

    CGenericParameter& AssignInt64(int64_t value) override {
        Store(value);
        return *this;
    }
};
