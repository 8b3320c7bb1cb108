// A colour word, 0xAABBGGRR. Its bounds are checked only against the registry and preset text.
#pragma once

#include "commands/BoundedParameter.h"

class CColorParameter final : public CBoundedParameter<CColorParameter, uint32_t> {
public:
    explicit CColorParameter(std::string name = "ColorParameter", uint32_t minimum = 0, uint32_t maximum = 0,
                             uint32_t defaultValue = 0);

    // The text form has no alpha.
    void WriteText(std::string& text) const override;
    int ReadText(std::string_view valueText) override;
    int ReadRegistry(const CRegistryKey& key) override;
    int WriteRegistry(CRegistryKey& key) const override;

    void SetColor(uint32_t value) override { Store(value); }
    void GetColor(uint32_t& value) const override { value = Stored(); }
    CGenericParameter& AssignColor(uint32_t value) override;

    // Colours take no part in this.
    void CopyValueTo(CGenericParameter& /*other*/) const override {}

private:
    int StoreIfInRange(uint32_t value);
};
