#include "tools/refinemask/CmdCleanup.h"

#include "commands/Marks.h"
#include "commands/ToolParameters.h"
#include "tools/refinemask/RefineMask.h"

CCmdCleanup::CCmdCleanup() {
    InitializeParameters();
}

CCmdCleanup::~CCmdCleanup() {
    Shutdown();
}

std::string CCmdCleanup::GetRegistryKey() const {
    return ToolSetName("Refine Mask");
}

void CCmdCleanup::DeclareParameters() {
    using enum EParameterId;
    DeclareToolParameters(Parameters(), EToolCommand::RefineMask,
                          {BoundarySmoothing, Feathering, Contract, Contrast, CleanupFillHoles, RemoveSpeckle,
                           IterForeBackMask, VectorPointBack, VectorPointFore});
}

int CCmdCleanup::Execute(CCommandRunContext& context) {
    using enum EParameterId;
    const CParameterSet& parameters = Parameters();
    const RefineOptions options{.removeSpeckle = parameters.GetInt(RemoveSpeckle),
                                .fillHoles = parameters.GetInt(CleanupFillHoles),
                                .smoothing = parameters.GetInt(BoundarySmoothing),
                                .contract = parameters.GetInt(Contract),
                                .feathering = parameters.GetInt(Feathering),
                                .contrast = parameters.GetInt(Contrast)};
    CBandedImage& output = *context.m_output;
    if (!FitsMaskOptions(output.Width(), output.Height(), options.contract, options.feathering, options.smoothing))
        return ToCode(ECommandResult::ImageTooSmall);

    // This shares the pixels of the view's mark image, which so keeps the strokes.
    const auto* viewMarks = parameters.GetPointer<CBandedImage>(IterForeBackMask);
    CBandedImage marks = viewMarks ? *viewMarks : MakeMarkImage(output.Width(), output.Height());
    BakeMarks(marks, parameters.GetPointer<MarkPointList>(VectorPointBack),
              parameters.GetPointer<MarkPointList>(VectorPointFore));
    return ToCode(
        RefineMaskAlpha(context.m_progress, *context.m_input, output, *context.m_original, marks, options).Code());
}
