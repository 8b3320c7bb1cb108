// Delete Marks: bakes the strokes into the mark image and empties their lists, so that they vanish but still count.
#pragma once

#include <memory>

#include "commands/GenericCommand.h"

// The worker writes the bound mark image and both bound lists.
class CCmdDelMark final : public CGenericCommand {
public:
    CCmdDelMark();
    ~CCmdDelMark() override;

    void DeclareParameters() override;
    int Execute(CCommandRunContext& context) override;
    void ReleaseCache() override;
    std::string GetRegistryKey() const override;

    // A run that is lent no mark image makes one and puts its address into IterForeBackMask. This hands that
    // image over after the run; null when the run made none. One that nobody takes goes with the cache.
    std::unique_ptr<CBandedImage> TakeNewMarkImage();

private:
    std::unique_ptr<CBandedImage> m_newMarkImage;
};
