#include "core/ops/SampleOps16.h"

#include <algorithm>
#include <cmath>

#include "core/Numeric.h"

namespace {

// Flat loops, which the compiler vectorises. Sums and products are formed as uint32_t, where they may wrap.
template <class Sample>
struct Kernels {
    static uint32_t Bits(Sample sample) { return static_cast<uint16_t>(sample); }

    static Sample Wrap(double constant) {
        return std::isfinite(constant) ? static_cast<Sample>(static_cast<int>(std::fmod(constant, 65536))) : 0;
    }

    template <class Out, class Function>
    static void Store(Out* row, int count, Function valueAt) {
        for (int i = 0; i < count; ++i)
            row[i] = static_cast<Out>(valueAt(i));
    }

    static void FillValue(Sample* row, int value, int count) {
        Store(row, count, [=](int) { return value; });
    }

    static void FillFromDouble(Sample* row, double value, int count) { FillValue(row, Wrap(value), count); }

    static void NarrowTo8(uint8_t* destination, const Sample* source, int count) {
        Store(destination, count, [=](int i) { return std::clamp<Sample>(source[i], 0, 255); });
    }

    template <class From>
    static void Copy(Sample* destination, const From* source, int count) {
        Store(destination, count, [=](int i) { return source[i]; });
    }

    static void CopyOrClamp(Sample* destination, const Sample* source, int count) {
        Store(destination, count, [=](int i) { return std::max<Sample>(source[i], 0); });
    }

    static void AddRows(Sample* destination, const Sample* a, const Sample* b, int count) {
        Store(destination, count, [=](int i) { return a[i] + b[i]; });
    }

    static void AddInPlace(Sample* destination, const Sample* source, int count) {
        AddRows(destination, destination, source, count);
    }

    static void SubtractInPlace(Sample* destination, const Sample* source, int count) {
        Store(destination, count, [=](int i) { return destination[i] - source[i]; });
    }

    static void AddConstant(Sample* row, double constant, int count) {
        Store(row, count, [row, addend = Wrap(constant)](int i) { return row[i] + addend; });
    }

    static void MultiplyAdd(Sample* destination, const Sample* a, const Sample* b, int count) {
        Store(destination, count, [=](int i) { return Bits(destination[i]) + Bits(a[i]) * Bits(b[i]); });
    }

    static void AddScaled(Sample* destination, const Sample* source, double factor, int count) {
        const uint32_t scale = Bits(Wrap(factor));
        Store(destination, count, [=](int i) { return Bits(destination[i]) + scale * Bits(source[i]); });
    }

    static void AndInPlace(Sample* destination, const Sample* source, int count) {
        Store(destination, count, [=](int i) { return destination[i] & source[i]; });
    }

    static void OrRows(Sample* destination, const Sample* a, const Sample* b, int count) {
        Store(destination, count, [=](int i) { return a[i] | b[i]; });
    }

    static void ShiftRight(Sample* row, int bits, int count) {
        Store(row, count, [=](int i) { return row[i] >> (bits & 31); });
    }

    static void ShiftLeft(Sample* row, int bits, int count) {
        Store(row, count, [=](int i) { return Bits(row[i]) << (bits & 31); });
    }

    static void DivideByConstant(Sample* row, double constant, int count) {
        const Sample divisor = Wrap(constant);
        if (const int shift = Log2OfPowerOfTwo(divisor); shift >= 0)
            ShiftRight(row, shift, count);
        else if (divisor != 0)
            Store(row, count, [=](int i) { return row[i] / divisor; });
    }

    static void MinMax(Sample& minimum, Sample& maximum, const Sample* row, int count) {
        if (count > 0) {
            const auto [lowest, highest] = std::minmax_element(row, row + count);
            minimum = *lowest;
            maximum = *highest;
        }
    }

    static void Correlate(Sample* destination, int destinationCount, const Sample* source, int sourceCount,
                          const double* coefficients, int taps) {
        if (destinationCount < 1 || destinationCount != sourceCount - taps + 1)
            return;
        FillValue(destination, 0, destinationCount);
        for (int tap = 0; tap < taps; ++tap) {
            const double coefficient = coefficients[tap];
            AddScaled(destination, source + tap, coefficient + (coefficient < 0 ? -0.5 : 0.5), destinationCount);
        }
    }

    static constexpr SampleOps16<Sample> kTable{
        {FillFromDouble, NarrowTo8, Copy<uint8_t>, CopyOrClamp, Copy<Sample>, AddInPlace, SubtractInPlace, AddConstant,
         AddRows, MultiplyAdd, AddScaled, DivideByConstant, Correlate},
        AndInPlace,
        OrRows,
        MinMax,
        ShiftRight,
        ShiftLeft,
        FillValue};
};

} // namespace

const SampleOps16<uint16_t>& GetSampleOps16Unsigned() {
    return Kernels<uint16_t>::kTable;
}

const SampleOps16<int16_t>& GetSampleOps16Signed() {
    return Kernels<int16_t>::kTable;
}
