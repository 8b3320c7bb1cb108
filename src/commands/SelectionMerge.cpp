#include "commands/SelectionMerge.h"

#include <cstring>

#include "core/image/RowLock.h"

namespace {

using MergeRow = void (*)(void* workRow, const void* outputRow, const uint8_t* weights, int count);

template <class Sample, int Samples>
void MergeRowOf(void* workRow, const void* outputRow, const uint8_t* weights, int count) {
    constexpr bool kHasAlpha = Samples % 2 == 0;
    auto* work = static_cast<Sample*>(workRow);
    const auto* output = static_cast<const Sample*>(outputRow);
    for (int x = 0; x < count; ++x, work += Samples, output += Samples) {
        const uint32_t weight = weights[x];
        if (weight == 0)
            continue;
        if (sizeof(Sample) == 1 && weight == 255) {
            std::memcpy(work, output, Samples);
            continue;
        }
        for (int i = 0; i < Samples; ++i)
            work[i] = static_cast<Sample>(BlendBySelection(work[i], output[i], weight));
        if constexpr (kHasAlpha)
            work[Samples - 1] = static_cast<Sample>(BlendBySelection(work[Samples - 1], output[Samples - 1], weight));
    }
}

MergeRow SelectMergeRow(CPixelType type) {
    using enum EPixelType;
    switch (type) {
        case Grey8: return MergeRowOf<uint8_t, 1>;
        case GreyAlpha8: return MergeRowOf<uint8_t, 2>;
        case Bgr8: return MergeRowOf<uint8_t, 3>;
        case Bgra8: return MergeRowOf<uint8_t, 4>;
        case Grey16: return MergeRowOf<uint16_t, 1>;
        case GreyAlpha16: return MergeRowOf<uint16_t, 2>;
        case Bgr16: return MergeRowOf<uint16_t, 3>;
        case Bgra16: return MergeRowOf<uint16_t, 4>;
        default: return nullptr;
    }
}

} // namespace

CErrorRef MergeThroughSelection(const CBandedImage& input, const CBandedImage& output, CBandedImage& work,
                                const CBandedImage& selection) {
    if (!input.IsValid() || !output.IsValid() || !selection.IsValid())
        return ECoreError::BadArgument;
    if (selection.ViewType() != EPixelType::Grey8 || input.ViewType() != output.ViewType())
        return ECoreError::BadArgument;
    if (!input.HasSameSize(output) || selection.Width() > input.Width() || selection.Height() > input.Height())
        return ECoreError::BadArgument;

    if (const ECoreError code = (work.IsValid() ? CopyImagePixels(work, input) : work.CopyFrom(input)).Code();
        code != ECoreError::None)
        return code;

    if (const MergeRow mergeRow = SelectMergeRow(work.ViewType())) {
        for (int y = 0; y < selection.Height(); ++y)
            mergeRow(CRowLock(work, y).Data(), CRowLock(output, y).Data(), CRowLock(selection, y).Data(),
                     selection.Width());
    }
    return {};
}
