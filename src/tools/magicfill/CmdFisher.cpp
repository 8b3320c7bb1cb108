#include "tools/magicfill/CmdFisher.h"

#include "commands/Marks.h"
#include "commands/ToolParameters.h"
#include "tools/magicfill/FisherObj.h"

CCmdFisher::CCmdFisher() {
    InitializeParameters();
}

CCmdFisher::~CCmdFisher() {
    Shutdown();
}

std::string CCmdFisher::GetRegistryKey() const {
    return ToolSetName("Magic Fill");
}

// ObjectBackgroundPreference and LastRun are kept with the options, but no run depends on them.
void CCmdFisher::DeclareParameters() {
    using enum EParameterId;
    DeclareToolParameters(
        Parameters(), EToolCommand::MagicFill,
        {ObjectBackgroundPreference, Sharpness, ComplicatedColor, LastRun, VectorPointBack, VectorPointFore});
}

int CCmdFisher::Execute(CCommandRunContext& context) {
    using enum EParameterId;
    const CParameterSet& parameters = Parameters();
    CBandedImage& output = *context.m_output;
    CBandedImage marks = MakeMarkImage(output.Width(), output.Height());
    BakeMarksInside(marks, parameters.GetPointer<MarkPointList>(VectorPointBack),
                    parameters.GetPointer<MarkPointList>(VectorPointFore));

    CFisherObj fisher(parameters.GetInt(Sharpness) / 25.0 + 1.0, parameters.GetBool(ComplicatedColor));
    return fisher.Run(context.m_progress, *context.m_input, marks, output);
}
