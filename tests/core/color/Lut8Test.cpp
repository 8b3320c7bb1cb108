#include "core/color/Lut8.h"

#include <gtest/gtest.h>

#include <random>

#include "core/color/Lightness.h"

namespace {

using Bytes = std::vector<uint8_t>;

template <class Function>
class CFunctor final : public VUserFunctor8 {
public:
    explicit CFunctor(Function function) : m_function(function) {}
    void operator()(const uint8_t* in, uint8_t* out) const override { m_function(in, out); }

private:
    Function m_function;
};

// Uses every byte that a table promises to hand over.
const CFunctor kInvert([](const uint8_t* in, uint8_t* out) {
    for (int channel = 0; channel < kMaxLutChannels; ++channel)
        out[channel] = uint8_t(255 - in[channel]);
});

struct HalvedLevels final : VLutNodeLevels {
    uint8_t NodeLevel(int input, int node) const override { return uint8_t(node >> input); }
};

Bytes Mapped(const CLut8& lut, const Bytes& in) {
    const int count = int(in.size()) / lut.InputCount();
    Bytes out(count * lut.OutputCount());
    lut.Apply(in.data(), out.data(), count);
    return out;
}

TEST(Lut8, GridsOfEveryDimensionReproduceALinearFunction) {
    std::minstd_rand random(1);
    for (int inputs = 1; inputs <= kMaxLutChannels; ++inputs) {
        Bytes in(inputs * 500, 255);
        for (size_t i = inputs; i < in.size(); ++i)
            in[i] = uint8_t(random());
        const Bytes out = Mapped(CLut8(inputs, inputs, 7, &kInvert), in);
        for (size_t i = 0; i < in.size(); ++i)
            ASSERT_EQ(out[i], 255 - in[i]) << inputs << " inputs";
    }
}

TEST(Lut8, InterpolatesWithinOneSimplex) {
    const CFunctor corners([](const uint8_t* in, uint8_t* out) {
        for (int corner = 0; corner < 4; ++corner)
            out[corner] = (in[0] & 1) + (in[1] & 2) == corner ? 255 : 0;
    });
    const CLut8 lut(2, 4, 2, &corners);
    EXPECT_EQ(Mapped(lut, {100, 60, 60, 100}), (Bytes{155, 40, 0, 60, 155, 0, 40, 60}));
}

TEST(Lut8, IsExactAtItsNodes) {
    const CFunctor scramble([](const uint8_t* in, uint8_t* out) { out[0] = uint8_t(in[0] * 37 + in[1] * 101); });
    for (const int gridSize : {30, 256}) {
        const CLut8 lut(2, 1, gridSize, &scramble);
        for (const uint8_t level : {0, 9, 18, 26, 35, 246, 255})
            EXPECT_EQ(Mapped(lut, {level, 26})[0], uint8_t(level * 37 + 26 * 101)) << int(level);
    }
    EXPECT_EQ(Mapped(CLut8(1, 1, 1000, &scramble), {3}), Bytes{111});
}

TEST(Lut8, StridesSkipBytes) {
    const Bytes in{1, 2, 99, 3, 4, 99};
    for (const CLut8& lut : {CLut8(2, &kInvert), CLut8(2, 2, 256, &kInvert)}) {
        Bytes out(8, 7);
        lut.Apply(in.data(), out.data(), 2, 3, 4);
        EXPECT_EQ(out, (Bytes{254, 253, 7, 7, 252, 251, 7, 7}));
    }
}

TEST(Lut8, RebuildSamplesAtOtherLevels) {
    for (CLut8 lut : {CLut8(2, &kInvert), CLut8(2, 2, 256, &kInvert)}) {
        lut.Rebuild(HalvedLevels());
        EXPECT_EQ(Mapped(lut, {10, 200}), (Bytes{245, 155}));
    }
}

TEST(Lut8, RefusesBadShapes) {
    EXPECT_THROW(CLut8(0, &kInvert), CLutBase::CBadCount);
    EXPECT_THROW(CLut8(2, 6, 2, &kInvert), CLutBase::CBadCount);
    EXPECT_THROW(CLut8(1, &kInvert).GridSize(-1), CLutBase::CBadCount);
    EXPECT_THROW(CLut8(2, 1, 1, &kInvert), CLutBase::CBadGridSize);
    EXPECT_THROW(CLut8(2, 1, 257, &kInvert), CLutBase::CBadGridSize);
    EXPECT_THROW(CLut8(4, 1, 256, &kInvert), CLutBase::CBadGridSize);
    EXPECT_THROW(CLut8(1, nullptr), CLutBase::CNoFunctor);
}

TEST(Lightness, CurvesAreOddAndHaveTheirKnownValues) {
    using enum ETransferCurve;
    const struct {
        ColorSpaceDesc space;
        double dark; // at 0.02
        double half;
    } cases[] = {
        {{CurvePower, 2}, 0.0004, 0.25},        {{CurvePower, 0}, 0.001548, 0.214041},
        {{CurveSrgb, 2}, 0.001548, 0.214041},   {{CurveLstar, 0}, 0.002214, 0.184187},
        {{CurveRec709, 0}, 0.004444, 0.259589},
    };
    for (const auto& [space, dark, half] : cases) {
        EXPECT_NEAR(LineariseChannel(0.02, space), dark, 1e-6);
        EXPECT_NEAR(LineariseChannel(-0.5, space), -half, 1e-6);
    }
    for (const double lightness : {-0.5, 0.02, 1.0})
        EXPECT_NEAR(LuminanceToLightness(LineariseChannel(lightness, {CurveLstar})), lightness, 1e-12);
}

TEST(Lightness, WeighsBlueGreenAndRed) {
    const RGBtoL8 lightness({.m_toXyz = {{{0, 0.2126, 0}, {0, 0.7152, 0}, {0, 0.0722, 0}}}});
    EXPECT_EQ(Mapped(CLut8(3, 1, 2, &lightness), {0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255}),
              (Bytes{0, 82, 224, 136, 255}));
}

} // namespace
