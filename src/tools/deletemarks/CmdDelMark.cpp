#include "tools/deletemarks/CmdDelMark.h"

#include <utility>

#include "commands/Marks.h"
#include "commands/ToolParameters.h"

namespace {

bool IsEmpty(const MarkPointList* points) {
    return !points || points->empty();
}

} // namespace

CCmdDelMark::CCmdDelMark() {
    InitializeParameters();
}

CCmdDelMark::~CCmdDelMark() {
    Shutdown();
}

std::string CCmdDelMark::GetRegistryKey() const {
    return ToolSetName("Delete Marks");
}

void CCmdDelMark::DeclareParameters() {
    using enum EParameterId;
    // In the history its steps count as the Eraser's.
    DeclareToolParameters(Parameters(), EToolCommand::Eraser,
                          {VectorPointBack, VectorPointFore, IterAnnotation, IterForeBackMask});
}

int CCmdDelMark::Execute(CCommandRunContext& context) {
    auto* background = Parameters().GetPointer<MarkPointList>(EParameterId::VectorPointBack);
    auto* foreground = Parameters().GetPointer<MarkPointList>(EParameterId::VectorPointFore);
    if (IsEmpty(background) && IsEmpty(foreground))
        return ToCode(ECommandResult::Ok);

    if (auto* marks = Parameters().GetPointer<CBandedImage>(EParameterId::IterForeBackMask)) {
        BakeMarks(*marks, background, foreground);
    } else {
        auto newMarks =
            std::make_unique<CBandedImage>(MakeMarkImage(context.m_output->Width(), context.m_output->Height()));
        BakeMarks(*newMarks, background, foreground);
        m_newMarkImage = std::move(newMarks);
        Parameters().SetPointer(EParameterId::IterForeBackMask, m_newMarkImage.get());
    }
    for (MarkPointList* points : {background, foreground}) {
        if (points)
            points->clear();
    }
    return ToCode(ECommandResult::Ok);
}

void CCmdDelMark::ReleaseCache() {
    if (Parameters().GetPointer<CBandedImage>(EParameterId::IterForeBackMask) == m_newMarkImage.get())
        Parameters().SetPointer(EParameterId::IterForeBackMask, nullptr);
    m_newMarkImage.reset();
}

std::unique_ptr<CBandedImage> CCmdDelMark::TakeNewMarkImage() {
    return std::move(m_newMarkImage);
}
