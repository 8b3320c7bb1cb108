// The Magic Wand's command: grows a mask from the strokes, then contracts and feathers it.
#pragma once

#include "commands/GenericCommand.h"
#include "tools/magicwand/MagicWand.h"
#include "tools/magicwand/SeedPropagation.h"

// The worker copies the two bound lists as it starts, and adds their points to the bound mark image.
class CCmdMasking final : public CGenericCommand {
public:
    CCmdMasking();
    ~CCmdMasking() override;

    void DeclareParameters() override;
    int Execute(CCommandRunContext& context) override;
    void ReleaseCache() override;
    std::string GetRegistryKey() const override;

private:
    int CutOut(CCommandRunContext& context);

    CSeedPropagation m_propagation;
    MaskingCache m_cache;
};
