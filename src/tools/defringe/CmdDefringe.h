// Defringe: works out alpha and colour anew inside a band painted over the object's edge.
#pragma once

#include "commands/GenericCommand.h"

// The band is where the bound annotation image holds 255. The worker only reads what is bound.
class CCmdDefringe final : public CGenericCommand {
public:
    CCmdDefringe();
    ~CCmdDefringe() override;

    void DeclareParameters() override;
    int Execute(CCommandRunContext& context) override;
    std::string GetRegistryKey() const override;
};
