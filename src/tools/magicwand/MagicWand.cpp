#include "tools/magicwand/MagicWand.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>

#include "commands/CommandRunContext.h"
#include "core/Numeric.h"
#include "core/ProgressRange.h"
#include "tools/filters/AlphaChannel.h"
#include "tools/filters/Components.h"
#include "tools/filters/Morphology.h"
#include "tools/filters/WindowFilters.h"
#include "tools/magicwand/SeedPropagation.h"

namespace {

constexpr int kEdgeWindow = 3;
constexpr int kSmoothingWindow = 7;

// Regions lie on one side of these alphas: all but clear or not, and opaque or not.
constexpr int kClearClassCut = 2;
constexpr int kOpaqueClassCut = 255;
constexpr uint8_t kRegionThreshold = 1;
constexpr int kAnyRegionSize = INT_MAX;

bool ShowsSamePixels(const CBandedImage& first, const CBandedImage& second) {
    return first.SharesStorageWith(second) && first.HasSameSize(second) && first.Row(0) == second.Row(0);
}

// The square root lifts faint texture; the strongest edge of the picture becomes 255.
std::array<uint8_t, 256> EdgeOfDeviationTable(int largestDeviation) {
    const auto lifted = [](int deviation) { return UnitToByte(std::sqrt(deviation / 255.0)); };
    std::array<uint8_t, 256> table{};
    for (int deviation = 1; deviation <= largestDeviation; ++deviation)
        table[deviation] = static_cast<uint8_t>(lifted(deviation) * 255.0 / lifted(largestDeviation));
    return table;
}

BytePlane BuildEdgeMap(CProgressRange& progress, const CBandedImage& original) {
    const CBandedImage colors = ChannelOf(original, EChannel::ColorNoAlpha, EViewAccess::AccessRead);
    BytePlane edges = LargestLocalDeviation(&progress, colors, kEdgeWindow);
    uint8_t largest = 0;
    for (int y = 0; y < edges.Rows(); ++y) {
        for (const uint8_t deviation : edges.Row(y))
            largest = std::max(largest, deviation);
    }
    const std::array<uint8_t, 256> table = EdgeOfDeviationTable(largest);
    for (int y = 0; y < edges.Rows(); ++y) {
        for (uint8_t& edge : edges.Row(y))
            edge = table[edge];
    }
    return edges;
}

CBandedImage SmoothColors(CProgressRange& progress, const CBandedImage& original) {
    CBandedImage smoothed;
    smoothed.CopyFrom(original);
    CBandedImage colors = ChannelOf(smoothed, EChannel::ColorNoAlpha, EViewAccess::AccessReadWrite);
    int window = kSmoothingWindow;
    BoxMeanFilter(&progress, colors, colors, window);
    return smoothed;
}

// An island is any region that holds no foreground mark.
void ClearIslands(CProgressRange& progress, CBandedImage& mask, const CBandedImage& marks) {
    RemoveSmallRegions(&progress, mask, mask, marks, ClassDifferenceAt(kClearClassCut), kRegionThreshold,
                       kAnyRegionSize);
}

// Growing the mask by a pixel first closes the narrow openings of holes.
void FillHoles(CProgressRange& progress, CBandedImage& mask, const CBandedImage& marks, const CBandedImage& original) {
    ExpandMask(mask, &original);
    FillSmallHoles(&progress, mask, mask, marks, ClassDifferenceAt(kOpaqueClassCut), kRegionThreshold, kAnyRegionSize,
                   &original);
    ContractMask(mask);
}

CErrorRef GrowAndCleanMask(CProgressRange* parent, const MaskingState& state, CSeedPropagation& propagation) {
    const CBandedImage& original = state.m_original;
    if (original.ViewType() != EPixelType::Bgra8 || !original.HasSameSize(state.m_output))
        return ECoreError::BadArgument;
    MaskingCache& cache = state.m_cache;
    if (!ShowsSamePixels(cache.original, original)) {
        cache = {};
        cache.original = original;
    }

    const bool buildsEdges = cache.edges.IsEmpty();
    const bool smoothsColors = state.m_texturedBackground && !cache.smoothedPixels.IsValid();
    const bool clearsIslands = !state.m_forePoints.empty() || state.m_markImage != nullptr;
    CProgressRange progress(parent);
    progress.SetStepCount(1 + buildsEdges + smoothsColors + clearsIslands + state.m_fillHoles);

    if (buildsEdges)
        cache.edges = BuildEdgeMap(progress, original);
    if (smoothsColors)
        cache.smoothedPixels = SmoothColors(progress, original);

    CBandedImage& mask = cache.mask;
    mask.MakeGrey8(original.Width(), original.Height());
    CopyImagePixels(mask, ChannelOf(state.m_input, EChannel::Alpha, EViewAccess::AccessRead));
    const GrowthInputs inputs{.pixels = state.m_texturedBackground ? cache.smoothedPixels : original,
                              .edges = cache.edges,
                              .backPoints = state.m_backPoints,
                              .forePoints = state.m_forePoints,
                              .strength = state.m_strength};
    propagation.SetProgress(&progress);
    ThrowIfFailed(propagation.Run(inputs, mask));

    const CBandedImage& marks = state.m_markImage ? *state.m_markImage : state.m_runMarks;
    if (clearsIslands)
        ClearIslands(progress, mask, marks);
    if (state.m_fillHoles)
        FillHoles(progress, mask, marks, original);
    ReplaceAlpha(state.m_output, mask);
    return {};
}

} // namespace

int RunMagicWand(CProgressRange* parent, const MaskingState& state, CSeedPropagation& propagation) {
    return ToCode(CatchErrors([&] { return GrowAndCleanMask(parent, state, propagation); }).Code());
}
