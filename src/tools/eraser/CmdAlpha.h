// The Eraser's options. The view stamps the brush itself, so a run changes nothing.
#pragma once

#include "commands/GenericCommand.h"

class CCmdAlpha final : public CGenericCommand {
public:
    CCmdAlpha();
    ~CCmdAlpha() override;

    void DeclareParameters() override;
    int Execute(CCommandRunContext& context) override;
    std::string GetRegistryKey() const override;
};
