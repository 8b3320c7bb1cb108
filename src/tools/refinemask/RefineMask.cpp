#include "tools/refinemask/RefineMask.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/ProgressRange.h"
#include "core/image/BandedImage.h"
#include "tools/filters/AlphaChannel.h"
#include "tools/filters/Components.h"
#include "tools/filters/Morphology.h"
#include "tools/refinemask/RefineStages.h"

// A stage that fails throws its unread result, and so ends the run.
namespace {

constexpr std::array kSmoothingWindowTable{0, 9, 11, 15, 17, 19, 21, 23, 25, 27, 31};

// In pixels, on a logarithmic scale: strength 1 is one pixel, 10 the root of the image's area, 100 all of it.
int SizeLimit(int strength, const CBandedImage& image) {
    const double area = static_cast<double>(image.Width()) * image.Height();
    return static_cast<int>(std::floor(std::pow(strength / 100.0, std::log(area) / std::log(100.0)) * area + 0.5));
}

void RemoveSpeckles(CProgressRange& progress, CBandedImage& mask, const CBandedImage& marks, int strength) {
    const auto threshold = static_cast<uint8_t>((100 - strength) / 100.0 * 253 + 1);
    RemoveSmallRegions(&progress, mask, mask, marks, ClassDifferenceAt(threshold + 1), threshold,
                       SizeLimit(strength, mask));
}

void FillHoles(CProgressRange& progress, CBandedImage& mask, const CBandedImage& marks, const CBandedImage& original,
               int strength) {
    const auto threshold = static_cast<uint8_t>(strength / 100.0 * 255);
    FillSmallHoles(&progress, mask, mask, marks, ClassDifferenceAt(threshold), threshold, SizeLimit(strength, mask),
                   &original);
}

// The stages that change the mask's outline.
CBandedImage ReshapedMask(CProgressRange& progress, const CBandedImage& input, const CBandedImage& original,
                          const CBandedImage& marks, const RefineOptions& options) {
    CBandedImage mask = CopyOfAlpha(input);
    if (options.removeSpeckle > 0)
        RemoveSpeckles(progress, mask, marks, options.removeSpeckle);
    if (options.fillHoles > 0)
        FillHoles(progress, mask, marks, original, options.fillHoles);
    if (options.smoothing > 0)
        SmoothMaskEdges(&progress, mask, mask, kSmoothingWindowTable.at(options.smoothing));
    if (options.contract > 0)
        ContractMask(mask, options.contract, &progress);
    return mask;
}

int CountEnabled(std::initializer_list<int> options) {
    return static_cast<int>(std::ranges::count_if(options, [](int option) { return option > 0; }));
}

void RunStages(CProgressRange* parent, const CBandedImage& input, CBandedImage& output, const CBandedImage& original,
               const CBandedImage& marks, RefineOptions options) {
    if (!marks.IsValid())
        options.removeSpeckle = options.fillHoles = 0;
    const int reshapingStages =
        CountEnabled({options.removeSpeckle, options.fillHoles, options.smoothing, options.contract});
    CProgressRange progress(parent);
    progress.SetStepCount(std::max(reshapingStages + CountEnabled({options.feathering, options.contrast}), 1));

    if (reshapingStages > 0)
        ReplaceAlpha(output, ReshapedMask(progress, input, original, marks, options));
    if (options.feathering > 0)
        FeatherMaskBorder(&progress, output, output, options.feathering);
    if (options.contrast > 0) {
        CBandedImage mask = CopyOfAlpha(output);
        ApplyContrastCurve(&progress, mask, mask, options.contrast);
        ReplaceAlpha(output, mask);
    }
}

} // namespace

CErrorRef RefineMaskAlpha(CProgressRange* parent, const CBandedImage& input, CBandedImage& output,
                          const CBandedImage& original, const CBandedImage& marks, const RefineOptions& options) {
    return CatchErrors([&] {
        RunStages(parent, input, output, original, marks, options);
        return CErrorRef();
    });
}
