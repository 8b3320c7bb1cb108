#include "tools/defringe/VariableGaussFilter.h"

#include <emmintrin.h>

#include <algorithm>
#include <cmath>

#include "commands/CommandRunContext.h"
#include "core/image/RowLock.h"
#include "tools/RowLoop.h"

namespace {

// Every index beyond the table has a sigma above this.
constexpr double kWideSigma = 2.5;

__m128d PairOf(int upper, int lower) {
    return _mm_cvtepi32_pd(_mm_set_epi32(0, 0, lower, upper));
}

__m128d SigmaOfIndex(__m128d index) {
    return _mm_sqrt_pd(index) / 3 + 0.31;
}

// The method's parameter q, for a sigma of at least kWideSigma.
__m128d ScaleOfWideSigma(__m128d sigma) {
    return 0.98711 * sigma - 0.96330;
}

__m128d ScaleOfSigma(double sigma) {
    return sigma < kWideSigma ? _mm_set1_pd(3.97156 - 4.14554 * std::sqrt(1 - 0.26891 * sigma))
                              : ScaleOfWideSigma(_mm_set1_pd(sigma));
}

void StoreRounded(__m128d values, uint8_t& upper, uint8_t& lower) {
    const __m128d clamped = _mm_min_pd(_mm_max_pd(values, _mm_setzero_pd()), _mm_set1_pd(255));
    const __m128i rounded = _mm_cvttpd_epi32(clamped + 0.5);
    upper = static_cast<uint8_t>(_mm_cvtsi128_si32(rounded));
    lower = static_cast<uint8_t>(_mm_extract_epi16(rounded, 2));
}

} // namespace

inline CVariableGaussFilter::Coefficients CVariableGaussFilter::Coefficients::OfScale(Pair q) {
    const Pair q2 = q * q;
    const Pair q3 = q2 * q;
    const Pair b0 = 1.57825 + 2.44413 * q + 1.4281 * q2 + 0.422205 * q3;
    const Pair c1 = (2.44413 * q + 2.85619 * q2 + 1.26661 * q3) / b0;
    const Pair c2 = (-1.4281 * q2 - 1.26661 * q3) / b0;
    const Pair c3 = 0.422205 * q3 / b0;
    return {1 - c1 - c2 - c3, c1, c2, c3};
}

inline void CVariableGaussFilter::Coefficients::CopyHalf(int half, const Coefficients& other) {
    gain[half] = other.gain[half];
    c1[half] = other.c1[half];
    c2[half] = other.c2[half];
    c3[half] = other.c3[half];
}

inline CVariableGaussFilter::Pair CVariableGaussFilter::History::Advance(const Coefficients& weights, Pair input) {
    *this = {weights.gain * input + weights.c1 * last + weights.c2 * second + weights.c3 * third, last, second};
    return last;
}

// Runs on for three copies of the last input, and from there back to the end of the row.
inline void CVariableGaussFilter::History::TurnRound(const Coefficients& weights, Pair lastInput) {
    const Pair nearest = Advance(weights, lastInput);
    const Pair middle = Advance(weights, lastInput);
    third = Advance(weights, lastInput);
    second = (1 - weights.gain) * third + weights.gain * middle;
    last = weights.gain * nearest + weights.c1 * second + (weights.c2 + weights.c3) * third;
}

int CVariableGaussFilter::BlurRows(CBandedImage* image, const CBandedImage* indexImage, CProgressRange* parent) {
    if (!image || !image->IsValid() || !indexImage || !indexImage->HasSameSize(*image) ||
        indexImage->ViewType().BytesFor(1) != sizeof(int32_t))
        return ToCode(ECoreError::BadArgument);
    PrepareTables(image->Width(), image->ViewType().BitsPerPixel() / 8);
    const CErrorRef result = ForEachRow(parent, (image->Height() + 1) / 2, [&](int pair) {
        const int upperRow = 2 * pair;
        const int lowerRow = std::min(upperRow + 1, image->Height() - 1);
        const CRowLock upper(image, upperRow);
        const CRowLock lower(image, lowerRow);
        FilterRows({upper.Data(), upper.Data(), CRowLock(indexImage, upperRow).Data<int32_t>()},
                   {lower.Data(), lower.Data(), CRowLock(indexImage, lowerRow).Data<int32_t>()}, image->Width());
    });
    return ToCode(result.Code());
}

void CVariableGaussFilter::PrepareTables(int width, int channels) {
    static_assert(alignof(Column) == 8);
    m_channels = channels;
    m_columns.resize(width);
    for (int index = 0; index < kTableSize; ++index)
        SetCoefficients(SigmaOfIndex(PairOf(index, index))[0], index);
}

void CVariableGaussFilter::FreeTables() {
    *this = {};
}

void CVariableGaussFilter::SetCoefficients(double sigma, int index) {
    m_table.at(index) = Coefficients::OfScale(ScaleOfSigma(sigma));
}

void CVariableGaussFilter::FilterRow(const uint8_t* source, uint8_t* destination, const int32_t* indices, int count) {
    FilterRows({source, destination, indices}, {source, destination, indices}, count);
}

// The two rows may be one.
void CVariableGaussFilter::FilterRows(Row upper, Row lower, int count) {
    if (count == 2) {
        for (const Row& row : {upper, lower}) {
            for (int left = 0, right = m_channels; left < m_channels; ++left, ++right)
                row.destination[left] = row.destination[right] = (row.source[left] + row.source[right]) / 2;
        }
    } else if (count > 2) {
        FindCoefficients(upper, lower, count);
        int channel = 0;
        for (; channel + 3 <= m_channels; channel += 3)
            FilterChannels<3>(upper, lower, channel, count);
        for (; channel < m_channels; ++channel)
            FilterChannels<1>(upper, lower, channel, count);
    }
}

void CVariableGaussFilter::FindCoefficients(Row upper, Row lower, int count) {
    Column* const columns = m_columns.data();
    for (int x = 0; x < count; ++x) {
        const int32_t indices[] = {upper.indices[x], lower.indices[x]};
        Coefficients& weights = columns[x].weights;
        weights = Coefficients::OfScale(ScaleOfWideSigma(SigmaOfIndex(PairOf(indices[0], indices[1]))));
        for (const int half : {0, 1}) {
            if (static_cast<uint32_t>(indices[half]) < kTableSize)
                weights.CopyHalf(half, m_table[indices[half]]);
        }
    }
}

// Each output waits for the one before it, so three channels take hardly longer than one.
template <int Channels>
void CVariableGaussFilter::FilterChannels(Row upper, Row lower, int firstChannel, int count) {
    Column* const columns = m_columns.data();
    const auto offsetOf = [firstChannel, stride = m_channels](int x, int channel) {
        return x * stride + firstChannel + channel;
    };
    const auto inputAt = [&](int x, int channel) {
        return PairOf(upper.source[offsetOf(x, channel)], lower.source[offsetOf(x, channel)]);
    };

    std::array<History, Channels> histories{};
    for (int channel = 0; channel < Channels; ++channel) {
        const Pair first = inputAt(0, channel);
        histories[channel] = {first, first, first};
    }
    for (int x = 0; x < count; ++x) {
        for (int channel = 0; channel < Channels; ++channel)
            columns[x].forward[channel] = histories[channel].Advance(columns[x].weights, inputAt(x, channel));
    }
    for (int channel = 0; channel < Channels; ++channel)
        histories[channel].TurnRound(columns[count - 1].weights, inputAt(count - 1, channel));
    for (int x = count - 1; x >= 0; --x) {
        for (int channel = 0; channel < Channels; ++channel) {
            StoreRounded(histories[channel].Advance(columns[x].weights, columns[x].forward[channel]),
                         upper.destination[offsetOf(x, channel)], lower.destination[offsetOf(x, channel)]);
        }
    }
}
