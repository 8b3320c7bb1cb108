#include "tools/defringe/DefringeOperation.h"

#include <algorithm>
#include <utility>

#include "commands/CommandRunContext.h"
#include "commands/Marks.h"
#include "core/image/ContentBounds.h"
#include "core/image/RowLock.h"
#include "core/ops/InvertImage.h"
#include "core/ops/IoTransform90.h"
#include "tools/RowLoop.h"
#include "tools/defringe/BorderMask.h"
#include "tools/defringe/NearestSeed.h"
#include "tools/defringe/Unmix.h"
#include "tools/defringe/VariableGaussFilter.h"

namespace {

// sRGB, adapted to D50.
constexpr ColorSpaceDesc kSrgb{
    .m_curve = ETransferCurve::CurveSrgb,
    .m_toXyz = {{{0.43605092, 0.222491, 0.01392889},
                 {0.38508309, 0.716888, 0.09709693},
                 {0.1430859, 0.060621, 0.71418117}}},
    .m_fromXyz = {{{3.1340605, -0.9787603, 0.0719434},
                   {-1.617035, 1.9161379, -0.2289722},
                   {-0.4906508, 0.0334489, 1.4052267}}},
};

// The trimap's three values have the lightnesses 0, 137 and 255.
constexpr uint8_t kLighterThanBackground = 129;
constexpr uint8_t kLighterThanBand = 254;

constexpr uint8_t kSeed = 255;
constexpr uint8_t kSeedThreshold = 254;
constexpr int kWorkMargin = 2;

// A mask of one side's pixels that touch anything else, and of its marks.
CBandedImage FindSeeds(CProgressRange& parent, const DefringeInputs& inputs, EMarkValue side) {
    CProgressRange progress(&parent);
    progress.SetStepCount(3);
    const int width = inputs.trimap->Width();
    const int height = inputs.trimap->Height();
    const bool isForeground = side == EMarkValue::Foreground;
    CBandedImage seeds;
    seeds.MakeGrey8(width, height);
    BuildBorderMask(&progress, inputs.trimap, seeds, isForeground,
                    isForeground ? kLighterThanBand : kLighterThanBackground, kSrgb);
    InvertImage(&progress, &seeds, &seeds);
    ForEachRow(&progress, height, [&](int y) {
        const CRowLock marks(inputs.marks, y);
        uint8_t* row = seeds.Row(y);
        std::transform(row, row + width, marks.Data(), row,
                       [side](uint8_t value, uint8_t mark) { return mark == MarkByte(side) ? kSeed : value; });
    });
    return seeds;
}

// Empty without a seed. The bounds of nothing are not empty in an image of one pixel.
RECT SeedBounds(const CBandedImage& seeds) {
    const RECT bounds = FindContentBounds(seeds, false);
    if (seeds.Width() == 1 && seeds.Height() == 1 && seeds.Row(0)[0] == 0)
        return {};
    return bounds;
}

// Empty when either mask is.
RECT WorkRectAround(const CBandedImage& backSeeds, const CBandedImage& foreSeeds) {
    const RECT back = SeedBounds(backSeeds);
    const RECT fore = SeedBounds(foreSeeds);
    RECT work{};
    if (!IsRectEmpty(&back) && !IsRectEmpty(&fore)) {
        RECT around{};
        UnionRect(&around, &back, &fore);
        InflateRect(&around, kWorkMargin, kWorkMargin);
        IntersectRect(&work, &around, &backSeeds.Bounds());
    }
    return work;
}

// The rectangle counts from the image's top-left corner, wherever the image was cut from.
CBandedImage Cropped(const CBandedImage& image, RECT rect) {
    OffsetRect(&rect, image.Bounds().left, image.Bounds().top);
    CBandedImage crop;
    crop.CropView(image, rect);
    return crop;
}

// The filter works on rows, so the columns are turned for it: a strip at a time, which stays in the processor's cache.
CErrorRef BlurColumns(CProgressRange& progress, CVariableGaussFilter& filter, CBandedImage& colors,
                      const CBandedImage& distances) {
    constexpr int kStripWidth = 64;
    CIoTransform90 turn;
    CIoTransform90 turnBack;
    turn.SetInverseRotation(90);
    turnBack.SetRotation(90);
    CBandedImage turnedColors;
    CBandedImage turnedDistances;
    return ForEachRow(&progress, (colors.Width() + kStripWidth - 1) / kStripWidth, [&](int index) {
        const RECT strip{index * kStripWidth, 0, std::min((index + 1) * kStripWidth, colors.Width()), colors.Height()};
        CBandedImage stripColors = Cropped(colors, strip);
        const CBandedImage stripDistances = Cropped(distances, strip);
        if (stripColors.Width() != turnedColors.Height()) {
            turnedColors.Clear();
            turnedDistances.Clear();
        }
        turn.Apply(&turnedColors, &stripColors);
        turn.Apply(&turnedDistances, &stripDistances);
        ThrowIfFailed(filter.BlurRows(&turnedColors, &turnedDistances, nullptr));
        turnBack.Apply(&stripColors, &turnedColors);
    });
}

bool Matches(const CBandedImage* image, EPixelType type, const CBandedImage& input) {
    return image && image->ViewType() == type && image->HasSameSize(input);
}

} // namespace

int CDefringeOperation::Run(const CBandedImage& input, CBandedImage& output) {
    CProgressRange progress(m_progress);
    progress.SetStepCount(2);
    ECoreError code = Prepare(&progress, input).Code();
    if (code == ECoreError::None)
        code = Compose(&progress, input, output).Code();
    return ToCode(code);
}

CErrorRef CDefringeOperation::Prepare(CProgressRange* parent, const CBandedImage& input) {
    CProgressRange progress(parent);
    progress.SetStepCount(6);
    m_backColors.Clear();
    m_foreColors.Clear();
    if (!Matches(m_inputs.trimap, EPixelType::Grey8, input) || !Matches(m_inputs.marks, EPixelType::Grey8, input) ||
        !Matches(m_inputs.original, EPixelType::Bgra8, input))
        return ECoreError::BadArgument;
    return CatchErrors([&]() -> CErrorRef {
        CBandedImage backSeeds = FindSeeds(progress, m_inputs, EMarkValue::Background);
        CBandedImage foreSeeds = FindSeeds(progress, m_inputs, EMarkValue::Foreground);
        m_workRect = WorkRectAround(backSeeds, foreSeeds);
        if (IsRectEmpty(&m_workRect))
            return ECoreError::BadArgument;
        CBandedImage distances;
        EstimateColors(progress, std::move(backSeeds), distances, m_backColors);
        EstimateColors(progress, std::move(foreSeeds), distances, m_foreColors);
        return {};
    });
}

// To keep memory low, the two sides take turns with the distance image, and the seeds are freed early.
void CDefringeOperation::EstimateColors(CProgressRange& progress, CBandedImage seeds, CBandedImage& distances,
                                        CBandedImage& colors) const {
    ThrowIfFailed(NearestSeedTransform(distances, colors, Cropped(seeds, m_workRect),
                                       Cropped(*m_inputs.original, m_workRect), kSeedThreshold, &progress));
    seeds.Clear();
    BlurByDistance(&progress, colors, distances);
}

CErrorRef CDefringeOperation::Compose(CProgressRange* parent, const CBandedImage& input, CBandedImage& output) const {
    if (!m_foreColors.IsValid() || !Matches(&input, EPixelType::Bgra8, *m_inputs.trimap) ||
        !Matches(&output, EPixelType::Bgra8, input))
        return ECoreError::BadArgument;
    return CatchErrors(
        [&] { return ForEachRow(parent, input.Height(), [&](int y) { ComposeRow(y, input, output); }); });
}

// A band pixel outside the work rectangle takes the nearest estimates.
void CDefringeOperation::ComposeRow(int y, const CBandedImage& input, CBandedImage& output) const {
    const int estimateRow = std::clamp<int>(y - m_workRect.top, 0, m_foreColors.Height() - 1);
    const CRowLock fore(m_foreColors, estimateRow);
    const CRowLock back(m_backColors, estimateRow);
    const CRowLock trimap(m_inputs.trimap, y);
    const CRowLock original(m_inputs.original, y);
    const CRowLock inputRow(input, y);
    const CRowLock outputRow(output, y);
    const uint8_t* classes = trimap.Data();
    const auto* from = inputRow.Data<const BgraPixel>();
    auto* to = outputRow.Data<BgraPixel>();
    const int width = input.Width();
    for (int x = 0; x < width; ++x) {
        if (classes[x] == MarkByte(EMarkValue::Background) || classes[x] == MarkByte(EMarkValue::Foreground)) {
            to[x] = from[x];
        } else if (classes[x] == MarkByte(EMarkValue::Unknown)) {
            const int column = std::clamp<int>(x - m_workRect.left, 0, m_foreColors.Width() - 1);
            to[x] = UnmixPixel(original.Data<BgraPixel>()[x].Color(), fore.Data<BgrPixel>()[column],
                               back.Data<BgrPixel>()[column]);
        } else {
            throw CErrorResult(ECoreError::BadArgument);
        }
    }
}

CErrorRef BlurByDistance(CProgressRange* parent, CBandedImage& colors, const CBandedImage& distances) {
    CProgressRange progress(parent);
    progress.SetStepCount(2);
    return CatchErrors([&] {
        CVariableGaussFilter filter;
        ThrowIfFailed(filter.BlurRows(&colors, &distances, &progress));
        return BlurColumns(progress, filter, colors, distances);
    });
}

int RunDefringe(CProgressRange* parent, const CBandedImage& original, const CBandedImage& input,
                const CBandedImage& trimap, const CBandedImage& marks, CBandedImage& output) {
    CDefringeOperation operation({.trimap = &trimap, .original = &original, .marks = &marks});
    operation.SetProgress(parent);
    return operation.Run(input, output);
}
