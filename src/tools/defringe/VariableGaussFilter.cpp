#include "tools/defringe/VariableGaussFilter.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "commands/CommandRunContext.h"
#include "core/image/RowLock.h"
#include "tools/RowLoop.h"

namespace {

// The table stays in the processor's cache. Working out a larger index is quicker than fetching it would be.
constexpr int64_t kLargestTable = 4096;

double SigmaOfIndex(uint32_t index) {
    return std::sqrt(static_cast<double>(index)) / 3 + 0.31;
}

// The three previous outputs of one channel's recursion.
struct History {
    double Push(double output) {
        third = second;
        second = last;
        last = output;
        return output;
    }

    double last;
    double second;
    double third;
};

uint8_t RoundToByte(double value) {
    return static_cast<uint8_t>(std::min(255.0, std::max(0.0, value)) + 0.5);
}

} // namespace

inline CVariableGaussFilter::Coefficients CVariableGaussFilter::Coefficients::OfSigma(double sigma) {
    const double q = sigma < 2.5 ? 3.97156 - 4.14554 * std::sqrt(1 - 0.26891 * sigma) : 0.98711 * sigma - 0.96330;
    const double q2 = q * q;
    const double q3 = q2 * q;
    const double b0 = 1.57825 + 2.44413 * q + 1.4281 * q2 + 0.422205 * q3;
    const double c1 = (2.44413 * q + 2.85619 * q2 + 1.26661 * q3) / b0;
    const double c2 = (-1.4281 * q2 - 1.26661 * q3) / b0;
    const double c3 = 0.422205 * q3 / b0;
    return {1 - c1 - c2 - c3, c1, c2, c3};
}

inline CVariableGaussFilter::Coefficients CVariableGaussFilter::CoefficientsOf(uint32_t index) const {
    return index < m_table.size() ? m_table[index] : Coefficients::OfSigma(SigmaOfIndex(index));
}

int CVariableGaussFilter::BlurRows(CBandedImage* image, const CBandedImage* indexImage, CProgressRange* parent) {
    if (!image || !image->IsValid() || !indexImage || !indexImage->HasSameSize(*image) ||
        indexImage->ViewType().BytesFor(1) != sizeof(int32_t)) {
        return ToCode(ECoreError::BadArgument);
    }
    PrepareTables(image->Width(), image->Height(), image->ViewType().BitsPerPixel() / 8);
    const CErrorRef result = ForEachRow(parent, image->Height(), [&](int y) {
        const CRowLock pixels(image, y);
        const CRowLock indices(indexImage, y);
        FilterRow(pixels.Data(), pixels.Data(), indices.Data<int32_t>(), image->Width());
    });
    FreeTables();
    return ToCode(result.Code());
}

void CVariableGaussFilter::PrepareTables(int width, int height, int channels) {
    m_channels = channels;
    m_rowCoefficients.resize(width);
    m_forward.resize(static_cast<size_t>(width) * channels);
    const auto indexCount =
        static_cast<int>(std::min(int64_t{width} * width + int64_t{height} * height, kLargestTable));
    m_table.resize(indexCount);
    for (int index = 0; index < indexCount; ++index) {
        SetCoefficients(SigmaOfIndex(index), index);
    }
}

void CVariableGaussFilter::FreeTables() {
    *this = {};
}

void CVariableGaussFilter::SetCoefficients(double sigma, int index) {
    m_table.at(index) = Coefficients::OfSigma(sigma);
}

void CVariableGaussFilter::FilterRow(const uint8_t* source, uint8_t* destination, const int32_t* indices, int count) {
    if (count < 2) {
        return;
    }
    if (count == 2) {
        for (int channel = 0; channel < m_channels; ++channel) {
            const int next = channel + m_channels;
            destination[channel] = destination[next] = (source[channel] + source[next]) / 2;
        }
    } else if (m_channels == 3) {
        FilterChannels<3>(source, destination, indices, count);
    } else {
        for (int channel = 0; channel < m_channels; ++channel) {
            FilterChannels<1>(source + channel, destination + channel, indices, count);
        }
    }
}

// Each output waits for the one before it, so several channels take hardly longer than one.
template <int Channels>
void CVariableGaussFilter::FilterChannels(const uint8_t* source, uint8_t* destination, const int32_t* indices,
                                          int count) {
    const ptrdiff_t stride = m_channels;
    Coefficients* const coefficients = m_rowCoefficients.data();
    double* const forward = m_forward.data();
    std::array<History, Channels> histories{};
    const auto advance = [&histories](const Coefficients& weights, int channel, double input) {
        History& history = histories[channel];
        return history.Push(weights.Apply(input, history.last, history.second, history.third));
    };

    for (int channel = 0; channel < Channels; ++channel) {
        const double first = source[channel];
        histories[channel] = {first, first, first};
    }
    for (ptrdiff_t x = 0; x < count; ++x) {
        const Coefficients weights = coefficients[x] = CoefficientsOf(indices[x]);
        for (int channel = 0; channel < Channels; ++channel) {
            forward[x * Channels + channel] = advance(weights, channel, source[x * stride + channel]);
        }
    }

    // Runs on for three copies of the last pixel, and turns round there.
    const Coefficients end = coefficients[count - 1];
    for (int channel = 0; channel < Channels; ++channel) {
        const double input = source[(count - 1) * stride + channel];
        const double first = advance(end, channel, input);
        const double second = advance(end, channel, input);
        const double third = advance(end, channel, input);
        const double secondBack = (1 - end.gain) * third + end.gain * second;
        histories[channel] = {end.gain * first + end.c1 * secondBack + (end.c2 + end.c3) * third, secondBack, third};
    }

    for (ptrdiff_t x = count - 1; x >= 0; --x) {
        const Coefficients weights = coefficients[x];
        for (int channel = 0; channel < Channels; ++channel) {
            destination[x * stride + channel] = RoundToByte(advance(weights, channel, forward[x * Channels + channel]));
        }
    }
}
