#include "tools/magicwand/CmdMasking.h"

#include <algorithm>

#include "commands/ToolParameters.h"
#include "tools/filters/AlphaChannel.h"
#include "tools/filters/Morphology.h"
#include "tools/filters/WindowFilters.h"

namespace {

MarkPointList CopyOfPoints(const CParameterSet& parameters, EParameterId id) {
    const auto* points = parameters.GetPointer<MarkPointList>(id);
    return points ? *points : MarkPointList();
}

bool HasSeed(const MarkPointList& points, const CBandedImage& image) {
    return std::ranges::any_of(points, [&](MarkPoint point) { return point.IsInside(image.Width(), image.Height()); });
}

// The bar stays where the growth left it, but the user can still abort.
void ContractAndFeather(CProgressRange* parent, CBandedImage& output, int contract, int feathering) {
    CProgressRange progress(parent);
    progress.SetShowProgress(false);
    CBandedImage alpha = ChannelOf(output, EChannel::Alpha, EViewAccess::AccessReadWrite);
    if (contract > 0)
        ContractMask(alpha, contract, &progress);
    if (feathering > 0)
        BoxMeanFilter(&progress, alpha, alpha, feathering);
}

} // namespace

CCmdMasking::CCmdMasking() {
    InitializeParameters();
}

CCmdMasking::~CCmdMasking() {
    Shutdown();
}

std::string CCmdMasking::GetRegistryKey() const {
    return ToolSetName("Magic Wand");
}

void CCmdMasking::DeclareParameters() {
    using enum EParameterId;
    DeclareToolParameters(Parameters(), EToolCommand::MagicWand,
                          {Strength, TexturedBackground, Feathering, Contract, FillHoles, BoundarySmoothing,
                           IterForeBackMask, VectorPointBack, VectorPointFore});
}

void CCmdMasking::ReleaseCache() {
    m_cache = {};
    m_propagation.FreeWorkArrays();
}

int CCmdMasking::Execute(CCommandRunContext& context) {
    const int contract = Parameters().GetInt(EParameterId::Contract);
    const int feathering = Parameters().GetInt(EParameterId::Feathering);
    if (!FitsMaskOptions(context.m_output->Width(), context.m_output->Height(), contract, feathering))
        return ToCode(ECommandResult::ImageTooSmall);

    return RunGuarded(L"From Execute: Masking", [&] {
        const int code = CutOut(context);
        if (code == ToCode(ECommandResult::Ok))
            ContractAndFeather(context.m_progress, *context.m_output, contract, feathering);
        return code;
    });
}

int CCmdMasking::CutOut(CCommandRunContext& context) {
    CBandedImage& output = *context.m_output;
    const MarkPointList backPoints = CopyOfPoints(Parameters(), EParameterId::VectorPointBack);
    const MarkPointList forePoints = CopyOfPoints(Parameters(), EParameterId::VectorPointFore);
    if (!HasSeed(backPoints, output) && !HasSeed(forePoints, output))
        return ToCode(ECoreError::Cancelled);

    // The view's mark image collects the points of every run; without one, this run's points are all that count.
    auto* markImage = Parameters().GetPointer<CBandedImage>(EParameterId::IterForeBackMask);
    CBandedImage runMarks = markImage ? CBandedImage() : MakeMarkImage(output.Width(), output.Height());
    BakeMarksInside(markImage ? *markImage : runMarks, &backPoints, &forePoints);

    const MaskingState state{.m_original = *context.m_original,
                             .m_input = *context.m_input,
                             .m_output = output,
                             .m_runMarks = runMarks,
                             .m_markImage = markImage,
                             .m_backPoints = backPoints,
                             .m_forePoints = forePoints,
                             .m_strength = Parameters().GetInt(EParameterId::Strength),
                             .m_fillHoles = Parameters().GetBool(EParameterId::FillHoles),
                             .m_texturedBackground = Parameters().GetBool(EParameterId::TexturedBackground),
                             .m_cache = m_cache};
    return RunMagicWand(context.m_progress, state, m_propagation);
}
