#include "core/ops/SampleOps16.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Unsigned = std::vector<uint16_t>;
using Signed = std::vector<int16_t>;

const SampleOps16<uint16_t>& kUnsigned = GetSampleOps16Unsigned();
const SampleOps16<int16_t>& kSigned = GetSampleOps16Signed();

template <class Row, class Operation, class... Arguments>
Row After(Row row, Operation operation, Arguments... arguments) {
    operation(row.data(), arguments..., int(row.size()));
    return row;
}

TEST(SampleOps16, ArithmeticWrapsAllAlongARow) {
    constexpr size_t kLength = 37; // whole vectors and a tail
    const Unsigned row(kLength, 0xF00F);
    const Unsigned a(kLength, 0xFF00);
    const Unsigned b(kLength, 0x8003);
    const std::pair<Unsigned, uint16_t> cases[] = {
        {After(row, kUnsigned.FillFromDouble, -1.9), 0xFFFF},
        {After(row, kUnsigned.FillValue, 0x12345), 0x2345},
        {After(row, kUnsigned.CopyOrClamp, b.data()), 0x8003},
        {After(row, kUnsigned.AddInPlace, a.data()), 0xEF0F},
        {After(row, kUnsigned.SubtractInPlace, a.data()), 0xF10F},
        {After(row, kUnsigned.AndInPlace, a.data()), 0xF000},
        {After(row, kUnsigned.AddConstant, 65537.5), 0xF010},
        {After(row, kUnsigned.AddRows, a.data(), b.data()), 0x7F03},
        {After(row, kUnsigned.OrRows, a.data(), b.data()), 0xFF03},
        {After(row, kUnsigned.MultiplyAdd, a.data(), b.data()), 0xED0F},
        {After(row, kUnsigned.AddScaled, a.data(), -2.0), 0xF20F},
        {After(row, kUnsigned.ShiftRight, 36), 0x0F00},
        {After(row, kUnsigned.ShiftLeft, 4), 0x00F0},
        {After(row, kUnsigned.DivideByConstant, 6.0), 0x2802},
        {After(row, kUnsigned.DivideByConstant, 65536.0), 0xF00F},
    };
    for (const auto& [result, expected] : cases)
        EXPECT_EQ(result, Unsigned(kLength, expected));
}

TEST(SampleOps16, TheTablesDifferInSign) {
    const Signed samples{-7, 200, 300, -32768};
    const Unsigned sameBits(samples.begin(), samples.end());
    const std::vector<uint8_t> bytes{0, 200, 255, 0};
    EXPECT_EQ(After(std::vector<uint8_t>(4), kSigned.NarrowTo8, samples.data()), bytes);
    EXPECT_EQ(After(bytes, kUnsigned.NarrowTo8, sameBits.data()), (std::vector<uint8_t>{255, 200, 255, 255}));
    EXPECT_EQ(After(samples, kSigned.WidenFrom8, bytes.data()), (Signed{0, 200, 255, 0}));
    EXPECT_EQ(After(Signed(4), kSigned.CopySamples, samples.data()), samples);
    EXPECT_EQ(After(Signed(4), kSigned.CopyOrClamp, samples.data()), (Signed{0, 200, 300, 0}));
    EXPECT_EQ(After(samples, kSigned.DivideByConstant, 4.0), (Signed{-2, 50, 75, -8192}));
    EXPECT_EQ(After(samples, kSigned.DivideByConstant, -6.0), (Signed{1, -33, -50, 5461}));

    int16_t minimum = 0;
    int16_t maximum = 0;
    kSigned.MinMax(minimum, maximum, samples.data(), 4);
    EXPECT_EQ((Signed{minimum, maximum}), (Signed{-32768, 300}));
}

TEST(SampleOps16, CorrelatesOnlyIntoARowOfTheRightLength) {
    const Signed source{1, 4, 9, 16, 25};
    const double coefficients[] = {-0.5, 0.4, 0.5};
    Signed row(3, 77);
    kSigned.Correlate(row.data(), 2, source.data(), 5, coefficients, 3);
    EXPECT_EQ(row, Signed(3, 77));
    kSigned.CompactTable().Correlate(row.data(), 3, source.data(), 5, coefficients, 3);
    EXPECT_EQ(row, (Signed{8, 12, 16}));
}

} // namespace
