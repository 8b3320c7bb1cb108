#include "tools/defringe/CmdDefringe.h"

#include <algorithm>

#include "commands/Marks.h"
#include "commands/ToolParameters.h"
#include "core/image/RowLock.h"
#include "tools/Pixels.h"
#include "tools/defringe/DefringeOperation.h"

namespace {

constexpr int kDefaultStep = 1;
constexpr int kDefaultHardness = 100;

constexpr uint8_t kPainted = 255;
constexpr uint8_t kHalfOpaque = 128;

// The painted band is Unknown; elsewhere the alpha tells the side.
CBandedImage MakeTrimap(const CBandedImage& image, const CBandedImage& annotation) {
    CBandedImage trimap;
    trimap.MakeGrey8(image.Width(), image.Height());
    for (int y = 0; y < image.Height(); ++y) {
        const CRowLock pixelRow(image, y);
        const CRowLock annotationRow(annotation, y);
        const auto* pixels = pixelRow.Data<const BgraPixel>();
        std::transform(pixels, pixels + image.Width(), annotationRow.Data(), trimap.Row(y),
                       [](const BgraPixel& pixel, uint8_t paint) {
                           const EMarkValue side =
                               pixel.alpha > kHalfOpaque ? EMarkValue::Foreground : EMarkValue::Background;
                           return MarkByte(paint == kPainted ? EMarkValue::Unknown : side);
                       });
    }
    return trimap;
}

} // namespace

CCmdDefringe::CCmdDefringe() {
    InitializeParameters();
}

CCmdDefringe::~CCmdDefringe() {
    Shutdown();
}

std::string CCmdDefringe::GetRegistryKey() const {
    return ToolSetName("Defringe");
}

// The four mask options are kept with the brush's, but only decide whether the image is large enough.
void CCmdDefringe::DeclareParameters() {
    using enum EParameterId;
    DeclareToolParameters(Parameters(), EToolCommand::Defringe,
                          {BoundarySmoothing, Feathering, Contract, FillHoles, VectorPointBack, VectorPointFore,
                           IterForeBackMask, IterAnnotation});
    DeclareBrushParameters(Parameters(), kDefaultStep, kDefaultHardness);
}

int CCmdDefringe::Execute(CCommandRunContext& context) {
    using enum EParameterId;
    const CParameterSet& parameters = Parameters();
    CBandedImage& output = *context.m_output;
    const auto* viewMarks = parameters.GetPointer<CBandedImage>(IterForeBackMask);
    if (!FitsMaskOptions(output.Width(), output.Height(), parameters.GetInt(Contract), parameters.GetInt(Feathering),
                         parameters.GetInt(BoundarySmoothing)) ||
        (viewMarks && !viewMarks->IsValid()))
        return ToCode(ECommandResult::ImageTooSmall);
    const auto* annotation = parameters.GetPointer<CBandedImage>(IterAnnotation);
    if (!annotation)
        return ToCode(ECommandResult::Ok);
    if (!annotation->HasSameSize(output))
        return ToCode(ECoreError::BadArgument);

    return RunGuarded(L"From Execute: Defringe", [&] {
        CBandedImage marks;
        if (viewMarks)
            marks.CopyFrom(*viewMarks);
        else
            marks = MakeMarkImage(output.Width(), output.Height());
        BakeMarksInside(marks, parameters.GetPointer<MarkPointList>(VectorPointBack),
                        parameters.GetPointer<MarkPointList>(VectorPointFore));
        return RunDefringe(context.m_progress, *context.m_original, *context.m_input, MakeTrimap(output, *annotation),
                           marks, output);
    });
}
