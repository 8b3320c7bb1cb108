// Refine Mask: cleans, smooths, contracts and feathers the alpha that other tools have left.
#pragma once

#include "commands/GenericCommand.h"

// The worker bakes the strokes into the bound mark image.
class CCmdCleanup final : public CGenericCommand {
public:
    CCmdCleanup();
    ~CCmdCleanup() override;

    void DeclareParameters() override;
    int Execute(CCommandRunContext& context) override;
    std::string GetRegistryKey() const override;
};
