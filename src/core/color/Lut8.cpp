#include "core/color/Lut8.h"

#include <algorithm>
#include <cstddef>
#include <limits>

namespace {

constexpr int kLevels = 256;
constexpr uint32_t kWholeWeight = 256;
constexpr size_t kMaxNameLength = 255;

using Pixel = std::array<uint8_t, kMaxLutChannels>;

class CEvenLevels final : public VLutNodeLevels {
public:
    explicit CEvenLevels(int nodes) : m_cells(nodes - 1) {}

    uint8_t NodeLevel(int /*input*/, int node) const override {
        return static_cast<uint8_t>((node * 255 + m_cells / 2) / m_cells);
    }

private:
    int m_cells;
};

// Without branches, which the weights of a photograph would mispredict.
template <size_t Count>
void SortDescending(std::array<uint64_t, Count>& keys) {
#pragma GCC unroll 4
    for (size_t end = 1; end < Count; ++end) {
#pragma GCC unroll 4
        for (size_t i = end; i > 0; --i) {
            const uint64_t larger = std::max(keys[i - 1], keys[i]);
            keys[i] ^= keys[i - 1] ^ larger;
            keys[i - 1] = larger;
        }
    }
}

} // namespace

CLutBase::CLutBase(ELutKind kind, int inputs, int outputs, int gridSize)
    : m_kind(kind), m_inputs(inputs), m_outputs(outputs) {
    if (std::min(inputs, outputs) < 1 || std::max(inputs, outputs) > kMaxLutChannels)
        throw CBadCount();
    if (kind == ELutKind::PerChannel || inputs == 1) {
        m_gridSize[0] = kLevels;
        return;
    }
    if (gridSize < 2 || gridSize > kLevels)
        throw CBadGridSize();
    std::fill_n(m_gridSize.begin(), inputs, gridSize);
}

int CLutBase::GridSize(int input) const {
    if (input < 0 || input >= kMaxLutChannels)
        throw CBadCount();
    return m_gridSize[input];
}

void CLutBase::SetName(std::string_view name) {
    m_name = name.substr(0, kMaxNameLength);
}

struct CLut8::Run {
    const uint8_t* in;
    uint8_t* out;
    ptrdiff_t count;
    ptrdiff_t inStride;
    ptrdiff_t outStride;
};

CLut8::CLut8(int channels, const VUserFunctor8* functor)
    : CLutBase(ELutKind::PerChannel, channels, channels, kLevels),
      m_functor(functor),
      m_table(static_cast<size_t>(channels) * kLevels) {
    Sample(CEvenLevels(kLevels));
}

CLut8::CLut8(int inputs, int outputs, int gridSize, const VUserFunctor8* functor)
    : CLutBase(ELutKind::Grid, inputs, outputs, gridSize), m_functor(functor) {
    int64_t size = outputs;
    for (int input = 0; input < inputs; ++input) {
        m_nodeStride[input] = static_cast<uint32_t>(size);
        size *= GridSize(input);
    }
    if (size > std::numeric_limits<int32_t>::max())
        throw CBadGridSize();
    m_table.resize(static_cast<size_t>(size));
    PlaceLevels();
    Sample(CEvenLevels(GridSize(0)));
}

void CLut8::Rebuild(const VLutNodeLevels& levels) {
    if (InputCount() == 1)
        Sample(CEvenLevels(kLevels));
    else
        Sample(levels);
}

void CLut8::PlaceLevels() {
    const CEvenLevels levels(GridSize(0));
    for (int node = 0; node + 1 < GridSize(0); ++node) {
        const int first = levels.NodeLevel(0, node);
        const int next = levels.NodeLevel(0, node + 1);
        // The next cell takes over `next`, so only level 255 keeps the whole weight.
        for (int level = first; level <= next; ++level) {
            const uint32_t weight =
                kWholeWeight * static_cast<uint32_t>(level - first) / static_cast<uint32_t>(next - first);
            m_places[level] = {static_cast<uint16_t>(node), static_cast<uint16_t>(weight)};
        }
    }
}

void CLut8::Sample(const VLutNodeLevels& levels) {
    if (m_functor == nullptr)
        throw CNoFunctor();
    if (Kind() == ELutKind::PerChannel)
        SampleCurves(levels);
    else
        SampleGrid(levels);
}

void CLut8::SampleCurves(const VLutNodeLevels& levels) {
    for (int node = 0; node < kLevels; ++node) {
        Pixel in{};
        Pixel out{};
        for (int channel = 0; channel < kMaxLutChannels; ++channel)
            in[channel] = channel < InputCount() ? levels.NodeLevel(channel, node) : 0;
        (*m_functor)(in.data(), out.data());
        for (int channel = 0; channel < OutputCount(); ++channel)
            m_table[channel * kLevels + node] = out[channel];
    }
}

void CLut8::SampleGrid(const VLutNodeLevels& levels) {
    for (size_t entry = 0; entry < m_table.size(); entry += OutputCount()) {
        Pixel in{};
        Pixel out{};
        for (int input = 0; input < InputCount(); ++input)
            in.at(input) = levels.NodeLevel(input, static_cast<int>(entry / m_nodeStride[input]) % GridSize(input));
        (*m_functor)(in.data(), out.data());
        std::copy_n(out.begin(), OutputCount(), &m_table[entry]);
    }
}

void CLut8::Apply(const uint8_t* in, uint8_t* out, int count, int inStride, int outStride) const {
    const Run run{in, out, count, inStride != 0 ? inStride : InputCount(), outStride != 0 ? outStride : OutputCount()};
    if (Kind() == ELutKind::PerChannel) {
        ApplyCurves(run);
        return;
    }
    constexpr std::array kByInputs{&CLut8::ApplyGrid<1>, &CLut8::ApplyGrid<2>, &CLut8::ApplyGrid<3>,
                                   &CLut8::ApplyGrid<4>, &CLut8::ApplyGrid<5>};
    (this->*kByInputs[InputCount() - 1])(run);
}

void CLut8::ApplyCurves(Run run) const {
    for (ptrdiff_t channel = 0; channel < InputCount(); ++channel) {
        const uint8_t* curve = m_table.data() + channel * kLevels;
        for (ptrdiff_t x = 0; x < run.count; ++x)
            run.out[x * run.outStride + channel] = curve[run.in[x * run.inStride + channel]];
    }
}

// Walks from the cell's lowest corner to its highest, one input at a time by falling weight.
// Each corner on the way counts by how much the weight falls there.
template <int Inputs>
void CLut8::ApplyGrid(Run run) const {
    // Locals, because a store through a byte pointer could change any member.
    const uint8_t* table = m_table.data();
    const auto nodeStride = m_nodeStride;
    const int outputs = OutputCount();

    for (ptrdiff_t x = 0; x < run.count; ++x) {
        const uint8_t* lowest = table;
        std::array<uint64_t, Inputs> steps{}; // the weight in the high half, the node stride in the low
#pragma GCC unroll 5
        for (int input = 0; input < Inputs; ++input) {
            const GridPlace place = m_places[run.in[x * run.inStride + input]];
            lowest += size_t{place.node} * nodeStride[input];
            steps[input] = uint64_t{place.weight} << 32 | nodeStride[input];
        }
        SortDescending(steps);
        for (int output = 0; output < outputs; ++output) {
            const uint8_t* corner = lowest + output;
            uint32_t remaining = kWholeWeight;
            uint32_t sum = kWholeWeight / 2;
#pragma GCC unroll 5
            for (const uint64_t step : steps) {
                const auto weight = static_cast<uint32_t>(step >> 32);
                sum += (remaining - weight) * *corner;
                remaining = weight;
                corner += static_cast<uint32_t>(step);
            }
            run.out[x * run.outStride + output] = static_cast<uint8_t>((sum + remaining * *corner) / kWholeWeight);
        }
    }
}
