// Magic Fill: learns from the strokes which colours are foreground, and gives every pixel an alpha by its colour.
#pragma once

#include "commands/GenericCommand.h"

// Until there is a stroke of each kind, a run succeeds and changes nothing, unless the strokes cover the whole
// picture: then every pixel is as it is marked.
class CCmdFisher final : public CGenericCommand {
public:
    CCmdFisher();
    ~CCmdFisher() override;

    void DeclareParameters() override;
    int Execute(CCommandRunContext& context) override;
    std::string GetRegistryKey() const override;
};
