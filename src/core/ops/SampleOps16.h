// Tables of row functions on 16-bit samples, one for unsigned and one for signed ones.
// Arithmetic wraps, and a constant is truncated towards zero and taken modulo 65536.
#pragma once

#include <cstdint>

template <class Sample>
struct SampleOpSignatures {
    using WithConstant = void (*)(Sample* row, double constant, int count);
    using WithInteger = void (*)(Sample* row, int value, int count);
    using Narrow = void (*)(uint8_t* destination, const Sample* source, int count);
    using Widen = void (*)(Sample* destination, const uint8_t* source, int count);
    using Unary = void (*)(Sample* destination, const Sample* source, int count);
    using Binary = void (*)(Sample* destination, const Sample* a, const Sample* b, int count);
    using Scaled = void (*)(Sample* destination, const Sample* source, double factor, int count);
    using Extremes = void (*)(Sample& minimum, Sample& maximum, const Sample* row, int count);
    using Filter = void (*)(Sample* destination, int destinationCount, const Sample* source, int sourceCount,
                            const double* coefficients, int taps);
};

// The functions of a SampleOps16 that a linear filter needs.
template <class Sample>
struct CompactSampleOps16 {
    using Op = SampleOpSignatures<Sample>;

    typename Op::WithConstant FillFromDouble;
    typename Op::Narrow NarrowTo8;  // clamps to 0..255
    typename Op::Widen WidenFrom8;  // keeps the value
    typename Op::Unary CopyOrClamp; // negative samples become 0
    typename Op::Unary CopySamples;
    typename Op::Unary AddInPlace;
    typename Op::Unary SubtractInPlace;
    typename Op::WithConstant AddConstant;
    typename Op::Binary AddRows;
    typename Op::Binary MultiplyAdd;            // destination += a * b
    typename Op::Scaled AddScaled;              // destination += factor * source
    typename Op::WithConstant DivideByConstant; // a power of two rounds down, others towards zero; 0 does nothing

    // destination[j] = sum of round(coefficients[t]) * source[j + t].
    // Does nothing unless destinationCount = sourceCount - taps + 1.
    typename Op::Filter Correlate;
};

template <class Sample>
struct SampleOps16 : CompactSampleOps16<Sample> {
    using Op = SampleOpSignatures<Sample>;

    typename Op::Unary AndInPlace;
    typename Op::Binary OrRows;
    typename Op::Extremes MinMax;        // writes nothing for an empty row
    typename Op::WithInteger ShiftRight; // both shift by the value modulo 32
    typename Op::WithInteger ShiftLeft;
    typename Op::WithInteger FillValue;

    CompactSampleOps16<Sample> CompactTable() const { return *this; }
};

const SampleOps16<uint16_t>& GetSampleOps16Unsigned();
const SampleOps16<int16_t>& GetSampleOps16Signed();
