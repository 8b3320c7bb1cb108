#include "core/ops/RowResampler.h"

#include <random>

#include "core/ops/TestTiles.h"

namespace {

using enum BorderMode;
using enum EPixelType;
using Bytes = std::vector<uint8_t>;
using Words = std::vector<uint16_t>;

constexpr uint32_t kFillColor = 0xFFC8C8C8; // grey 200
constexpr uint8_t kUntouched = 77;

template <class Sample = uint8_t>
std::vector<Sample> Resampled(CTestTiles& source, const std::vector<SamplePosition>& positions, BorderMode mode,
                              CPixelType type) {
    const int stride = int(source.PixelType().BytesFor(1));
    std::vector<Sample> result(positions.size() * stride / sizeof(Sample), kUntouched);
    const ImageBufferDesc column{type, 1, int(positions.size()), reinterpret_cast<uint8_t*>(result.data()), stride};
    NewBicubicRowResampler(type, mode, kFillColor)->Run(column, positions, source);
    return result;
}

TEST(RowResampler, WeightsHaveTheirKnownValues) {
    EXPECT_EQ(GetCubicWeightTable()[1], (CubicWeights{0, 255, 1, 0}));
    EXPECT_EQ(GetCubicWeightTable()[64], (CubicWeights{-36, 228, 76, -12}));
    EXPECT_EQ(GetCubicWeightGrid()[16][0],
              (std::array<int16_t, 16>{0, -2048, 0, 0, 0, 10240, 0, 0, 0, 10240, 0, 0, 0, -2048}));
    EXPECT_EQ(GetBilinearWeightGrid()[1][1], (std::array<int16_t, 4>{240, 7, 7, 2}));
    EXPECT_EQ(GetBilinearWeightGrid()[12][16], (std::array<int16_t, 4>{80, 80, 48, 48}));
}

TEST(RowResampler, WholePixelPositionsReproduceTheImageAcrossTiles) {
    constexpr int kSide = 13;
    std::vector<SamplePosition> positions;
    for (int i = 0; i < kSide * kSide; ++i)
        positions.push_back({i % kSide * 256, i / kSide * 256});

    std::minstd_rand random(1);
    for (int id = int(Grey8); id <= int(PremulBgra16); ++id) {
        const CPixelType type{EPixelType{id}};
        const int pixelBytes = type.BitsPerPixel() / 8;
        const bool straightAlpha = type.HasAlpha() && type.EightBitTwin() != PremulBgra8;
        Bytes pixels(positions.size() * pixelBytes);
        for (size_t i = 0; i < pixels.size(); ++i) {
            const bool opaque = straightAlpha && int(i) % pixelBytes >= pixelBytes - type.BitsPerChannel() / 8;
            pixels[i] = opaque ? 255 : uint8_t(random());
        }
        CTestTiles source(type, kSide, kSide, pixels);
        EXPECT_EQ(Resampled(source, positions, BorderMirror, type), pixels) << type.Name();
    }
}

TEST(RowResampler, InterpolatesAndClampsAlongBothAxes) {
    const Bytes edge{0, 0, 255, 255, 255};
    CTestTiles row(Grey8, 5, 1, edge);
    CTestTiles column(Grey8, 1, 5, edge);
    const Bytes expected{0, 63, 127, 255};
    EXPECT_EQ(Resampled(row, {{192, 0}, {320, 0}, {384, 0}, {576, 0}}, BorderReplicate, Grey8), expected);
    EXPECT_EQ(Resampled(column, {{0, 192}, {0, 320}, {0, 384}, {0, 576}}, BorderReplicate, Grey8), expected);
    EXPECT_EQ(Resampled(row, {{-1024, 0}, {-128, 0}, {INT32_MAX, INT32_MIN}}, BorderConstant, Grey8),
              (Bytes{200, 100, 200}));
}

TEST(RowResampler, StraightAlphaKeepsHiddenColorsOut) {
    const std::vector<SamplePosition> positions{{128, 0}, {1024, 0}};
    CTestTiles narrow(GreyAlpha8, 2, 1, Bytes{100, 255, 250, 0});
    CTestTiles wide(GreyAlpha16, 2, 1, Words{60000, 65535, 10000, 0});
    CTestTiles premultiplied(PremulBgra8, 2, 1, Bytes{100, 0, 0, 255, 250, 0, 0, 0});
    EXPECT_EQ(Resampled(narrow, positions, BorderReplicate, GreyAlpha8), (Bytes{100, 127, 0, 0}));
    EXPECT_EQ(Resampled<uint16_t>(wide, positions, BorderReplicate, GreyAlpha16), (Words{60000, 32767, 0, 0}));
    EXPECT_EQ(Resampled(premultiplied, positions, BorderReplicate, PremulBgra8), (Bytes{175, 0, 0, 127, 250, 0, 0, 0}));
}

TEST(RowResampler, CopesWithSourcesThatItCannotRead) {
    const std::vector<SamplePosition> positions{{512, 512}};
    CTestTiles grey(Grey8, 8, 8, Bytes(64, 9));
    CTestTiles indexed(Indexed8, 8, 8, Bytes(64, 9));
    EXPECT_EQ(Resampled(grey, positions, BorderWrap, Bgra16), Bytes{kUntouched});
    EXPECT_EQ(Resampled(indexed, positions, BorderWrap, Indexed8), Bytes{kUntouched});
    grey.DropFirstTile();
    EXPECT_EQ(Resampled(grey, positions, BorderWrap, Grey8), Bytes{0});
    EXPECT_EQ(Resampled(grey, positions, BorderConstant, Grey8), Bytes{200});
}

} // namespace
