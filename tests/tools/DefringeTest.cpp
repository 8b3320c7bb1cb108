#include <cmath>
#include <random>

#include "ToolScenes.h"
#include "tools/defringe/BorderMask.h"
#include "tools/defringe/CmdDefringe.h"
#include "tools/defringe/DefringeOperation.h"
#include "tools/defringe/NearestSeed.h"
#include "tools/defringe/Unmix.h"
#include "tools/defringe/VariableGaussFilter.h"

namespace {

using enum EParameterId;

int32_t& IndexAt(const CBandedImage& image, int x, int y) {
    return reinterpret_cast<int32_t*>(image.Row(y))[x];
}

// The transform in its textbook form: every pixel carries a vector and a colour.
struct PlainNearestSeed {
    struct Cell {
        int Length() const { return dx * dx + dy * dy; }
        int dx, dy;
        BgrPixel color;
    };

    PlainNearestSeed(const CBandedImage& seeds, const CBandedImage& source)
        : width(seeds.Width()), height(seeds.Height()) {
        const int farAway = std::max(width, height) - 1;
        for (int i = 0; i < width * height; ++i) {
            const bool isSeed = seeds.Row(i / width)[i % width] != 0;
            cells.push_back(isSeed ? Cell{0, 0, PixelAt(source, i % width, i / width).Color()}
                                   : Cell{farAway, farAway, {}});
        }
        for (const int step : {1, -1}) {
            const auto along = [step](int i, int size) { return step > 0 ? i : size - 1 - i; };
            for (int row = 0; row < height; ++row) {
                for (int column = 0; column < width; ++column) {
                    Offer(along(column, width), along(row, height), 0, step);
                    Offer(along(column, width), along(row, height), step, 0);
                }
                for (int column = width - 1; column >= 0; --column)
                    Offer(along(column, width), along(row, height), -step, 0);
            }
        }
    }

    void Offer(int x, int y, int dx, int dy) {
        if (!MarkPoint{x - dx, y - dy}.IsInside(width, height))
            return;
        const Cell from = cells[(y - dy) * width + x - dx];
        const Cell offered{from.dx + dx, from.dy + dy, from.color};
        if (offered.Length() < cells[y * width + x].Length())
            cells[y * width + x] = offered;
    }

    int width;
    int height;
    std::vector<Cell> cells;
};

TEST(NearestSeed, AgreesWithTheVectorTransformTiesIncluded) {
    std::mt19937 random(1);
    CBandedImage distances;
    CBandedImage colors;
    for (const auto& [width, height, oneIn] :
         {std::array{40, 140, 50}, {40, 140, 900}, {30, 30, 700}, {1, 20, 7}, {20, 1, 7}, {9, 9, 2}, {8, 8, 0}}) {
        // One in 0 stands for the first pixel alone.
        const CBandedImage seeds = PaintedMask(
            width, height, [&, n = oneIn](int x, int y) { return (n > 0 ? random() % n == 0 : x + y == 0) ? 254 : 0; });
        const CBandedImage source = NoiseImage(width, height, EPixelType::Bgra8);
        ASSERT_EQ(NearestSeedTransform(distances, colors, seeds, source, 254), 0);
        const PlainNearestSeed plain(seeds, source);
        for (int i = 0; i < width * height; ++i) {
            ASSERT_EQ(IndexAt(distances, i % width, i / width), plain.cells[i].Length());
            ASSERT_EQ(reinterpret_cast<BgrPixel*>(colors.Row(i / width))[i % width], plain.cells[i].color);
        }
    }
}

TEST(NearestSeed, MeasuresAcrossTheWidestLayer) {
    const auto transform = [](int width, CBandedImage& distances) {
        CBandedImage colors;
        const CBandedImage seeds = PaintedMask(width, 3, [](int x, int y) { return x == 0 && y == 2 ? 255 : 0; });
        return NearestSeedTransform(distances, colors, seeds, NoiseImage(width, 3, EPixelType::Bgra8), 254);
    };
    CBandedImage distances;
    ASSERT_EQ(transform(32767, distances), 0);
    EXPECT_EQ(IndexAt(distances, 32766, 0), 32766 * 32766 + 4);
    EXPECT_EQ(transform(32768, distances), 101);
}

// One channel of one line, of three pixels or more.
void BlurPlainly(const std::vector<uint8_t*>& samples, const std::vector<int>& indices) {
    const int n = static_cast<int>(samples.size());
    const auto weightsAt = [&](int j) {
        const double s = std::sqrt(indices[std::min(j, n - 1)]) / 3 + 0.31;
        const double q = s < 2.5 ? 3.97156 - 4.14554 * std::sqrt(1 - 0.26891 * s) : 0.98711 * s - 0.96330;
        const double b0 = 1.57825 + 2.44413 * q + 1.4281 * (q * q) + 0.422205 * (q * q * q);
        const double c1 = (2.44413 * q + 2.85619 * (q * q) + 1.26661 * (q * q * q)) / b0;
        const double c2 = (-1.4281 * (q * q) - 1.26661 * (q * q * q)) / b0;
        const double c3 = 0.422205 * (q * q * q) / b0;
        return std::array{1 - c1 - c2 - c3, c1, c2, c3};
    };
    std::vector<double> padded(n + 6, *samples[0]);
    double* w = &padded[3];
    for (int j = 0; j < n + 3; ++j) {
        const auto [b, c1, c2, c3] = weightsAt(j);
        w[j] = b * *samples[std::min(j, n - 1)] + c1 * w[j - 1] + c2 * w[j - 2] + c3 * w[j - 3];
    }
    const auto end = weightsAt(n);
    w[n + 1] = (1 - end[0]) * w[n + 2] + end[0] * w[n + 1];
    w[n] = end[0] * w[n] + end[1] * w[n + 1] + (end[2] + end[3]) * w[n + 2];
    for (int j = n - 1; j >= 0; --j) {
        const auto [b, c1, c2, c3] = weightsAt(j);
        w[j] = b * w[j] + c1 * w[j + 1] + c2 * w[j + 2] + c3 * w[j + 3];
        *samples[j] = static_cast<uint8_t>(std::floor(std::clamp(w[j], 0.0, 255.0) + 0.5));
    }
}

void BlurLinePlainly(CBandedImage& image, const CBandedImage& distances, POINT start, POINT step, int count) {
    const int channels = image.Type().SamplesPerPixel();
    for (int channel = 0; channel < channels; ++channel) {
        std::vector<uint8_t*> samples;
        std::vector<int> indices;
        for (int i = 0, x = start.x, y = start.y; i < count; ++i, x += step.x, y += step.y) {
            samples.push_back(image.Row(y) + x * channels + channel);
            indices.push_back(IndexAt(distances, x, y));
        }
        BlurPlainly(samples, indices);
    }
}

TEST(BlurByDistance, AgreesWithThePlainFilterAlongRowsAndThenUpColumns) {
    using enum EPixelType;
    for (const auto& [width, height, type] :
         {std::tuple{150, 31, Bgr8}, {3, 3, Bgr8}, {10, 130, Bgra8}, {65, 4, Grey8}}) {
        CBandedImage distances = NoiseImage(width, height, Bgra8);
        for (int i = 0; i < width * height; ++i)
            IndexAt(distances, i % width, i / width) &= i % 50 == 49 ? INT32_MAX : 127;
        CBandedImage expected = NoiseImage(width, height, type);
        for (int y = 0; y < height; ++y)
            BlurLinePlainly(expected, distances, {0, y}, {1, 0}, width);
        for (int x = 0; x < width; ++x)
            BlurLinePlainly(expected, distances, {x, height - 1}, {0, -1}, height);

        CBandedImage colors = NoiseImage(width, height, type);
        BlurByDistance(nullptr, colors, distances);
        EXPECT_EQ(BytesOfImage(colors), BytesOfImage(expected)) << width;
    }
}

TEST(VariableGaussFilter, AveragesTwoPixelsLeavesOneAndNeedsItsIndices) {
    CVariableGaussFilter filter;
    filter.PrepareTables(2, 2);
    const int32_t indices[] = {0, 0};
    Bytes row{10, 255, 21, 254};
    filter.FilterRow(row.data(), row.data(), indices, 1);
    EXPECT_EQ(row, (Bytes{10, 255, 21, 254}));
    filter.FilterRow(row.data(), row.data(), indices, 2);
    EXPECT_EQ(row, (Bytes{15, 254, 15, 254}));

    CBandedImage image = NoiseImage(4, 4, EPixelType::Bgr8);
    const CBandedImage empty;
    for (const CBandedImage* unfit : std::initializer_list<const CBandedImage*>{nullptr, &empty, &image})
        EXPECT_EQ(filter.BlurRows(&image, unfit, nullptr), 101);
}

TEST(BorderMask, MarksEitherSideOfAStepInLightnessAndKeepsAlpha) {
    using enum EPixelType;
    const ColorSpaceDesc space{.m_toXyz = {{{0, 0.2, 0}, {0, 0.7, 0}, {0, 0.1, 0}}}};
    const auto border = [&](const CBandedImage& source, bool insideSide) {
        CBandedImage target;
        BuildBorderMask(nullptr, &source, target, insideSide, 129, space);
        return BytesOfImage(target);
    };
    const CBandedImage grey = ImageOfBytes(3, 3, Grey8, {120, 120, 119, 120, 120, 119, 119, 119, 119});
    EXPECT_EQ(border(grey, true), (Bytes{255, 0, 255, 0, 0, 255, 255, 255, 255}));
    EXPECT_EQ(border(grey, false), (Bytes{255, 255, 0, 255, 255, 0, 0, 0, 255}));
    EXPECT_EQ(border(ImageOfBytes(2, 1, GreyAlpha8, {9, 1, 200, 2}), true), (Bytes{255, 1, 0, 2}));
    EXPECT_EQ(border(ImageOfBytes(1, 2, Bgra8, {255, 0, 0, 1, 0, 255, 0, 2}), true),
              (Bytes{255, 255, 255, 1, 0, 0, 0, 2}));

    CBandedImage target;
    const CBandedImage deep = NoiseImage(3, 3, Grey16);
    EXPECT_EQ(BuildBorderMask(nullptr, nullptr, target, true, 129, space).Code(), ECoreError::BadArgument);
    EXPECT_EQ(BuildBorderMask(nullptr, &deep, target, true, 129, space).Code(), ECoreError::UnsupportedType);
}

// The unmixing written out step by step, on red, green and blue as integers.
BgraPixel UnmixPlainly(BgrPixel observed, BgrPixel fore, BgrPixel back) {
    using Rgb = std::array<int, 3>;
    const Rgb o{observed.red, observed.green, observed.blue};
    const Rgb f{fore.red, fore.green, fore.blue};
    const Rgb k{back.red, back.green, back.blue};
    const auto distance = [](const Rgb& a, const Rgb& b, double brightnessWeight) {
        const int p = (a[0] - a[1]) - (b[0] - b[1]);
        const int q = (2 * a[2] - a[1] - a[0]) - (2 * b[2] - b[1] - b[0]);
        const int s = (a[0] + a[1] + a[2]) - (b[0] + b[1] + b[2]);
        return std::sqrt(static_cast<double>(p * p) + q * q + brightnessWeight * (s * s));
    };
    const double h = distance(f, k, 0.5);
    const double e = h == 0 ? 0 : std::clamp(distance(o, k, 0.5) / (h + 1), 0.0, 1.0);
    Rgb color{};
    for (int c = 0; c < 3; ++c) {
        int u = std::max(o[c] - static_cast<int>(k[c] * (1 - e)), 0);
        if (e > 0.01)
            u = static_cast<int>(std::min(u / e, 255.0));
        color[c] = static_cast<int>(f[c] * (1 - e) + u * e);
    }

    const double dok = distance(o, k, 1);
    const double dof = distance(o, f, 1);
    const double dfk = distance(f, k, 1);
    const double sum = dok * dok + dof * dof;
    double v = 0;
    if (sum > 0) {
        const double ak = dok / (dfk + 1);
        const double af = 1 - dof / (dfk + 1);
        v = (ak * (dok * dok) / sum + af * (dof * dof) / sum) / ((dok * dok) / sum + (dof * dof) / sum);
        v = v > 1 ? 1 : v <= 0 ? 0 : v;
    }
    Rgb blend{};
    for (int c = 0; c < 3; ++c)
        blend[c] = static_cast<int>(std::min((1 - v) * o[c] + v * k[c], 255.0));
    const int alpha = static_cast<int>(255 * std::clamp(distance(o, blend, 1) / (distance(f, blend, 1) + 1), 0.0, 1.0));
    return {static_cast<uint8_t>(color[2]), static_cast<uint8_t>(color[1]), static_cast<uint8_t>(color[0]),
            static_cast<uint8_t>(alpha)};
}

TEST(UnmixPixel, FollowsTheFormulasAndIsDefinedWhenAllThreeColoursAreOne) {
    EXPECT_EQ(UnmixPixel({9, 8, 7}, {9, 8, 7}, {9, 8, 7}), (BgraPixel{9, 8, 7, 0}));
    std::mt19937 random(3);
    // Few levels, so that equal channels and equal colours come up often.
    const auto color = [&](int levels) {
        const auto level = [&] { return static_cast<uint8_t>(random() % levels * (255 / (levels - 1))); };
        return BgrPixel{level(), level(), level()};
    };
    for (int i = 0; i < 200000; ++i) {
        const int levels = i % 2 == 0 ? 256 : 4;
        const BgrPixel observed = color(levels);
        const BgrPixel fore = color(levels);
        const BgrPixel back = color(levels);
        ASSERT_EQ(UnmixPixel(observed, fore, back), UnmixPlainly(observed, fore, back)) << i;
    }
}

class Defringe : public ToolTest<CCmdDefringe> {
protected:
    Defringe() { Bind(IterAnnotation, &m_band); }

    const CBandedImage m_disc = SoftDisc::Picture();
    const CBandedImage m_cutOut =
        WithAlpha(m_disc, [](int x, int y) { return SoftDisc::DistanceFromEdge(x, y) < 2 ? 255 : 0; });
    CBandedImage m_band =
        PaintedMask(150, 140, [](int x, int y) { return std::abs(SoftDisc::DistanceFromEdge(x, y)) < 7 ? 255 : 0; });
};

TEST_F(Defringe, BringsTheBandCloserToTheTruthAndLeavesTheRest) {
    const CBandedImage output = Result(m_cutOut, m_disc);
    const auto errors = [](const CBandedImage& image) {
        std::pair<int, int> sums; // of alpha, and of the blue that shows
        for (int i = 0; i < 150 * 140; ++i) {
            const BgraPixel pixel = PixelAt(image, i % 150, i / 150);
            sums.first += std::abs(pixel.alpha - SoftDisc::TrueAlpha(i % 150, i / 150));
            sums.second += std::abs(pixel.blue - SoftDisc::kFore.blue) * pixel.alpha / 255;
        }
        return sums;
    };
    EXPECT_LT(errors(output).first * 2, errors(m_cutOut).first);
    EXPECT_LT(errors(output).second * 3, errors(m_cutOut).second);
    EXPECT_EQ(BytesOfImage(output), BytesOfImage(Painted(150, 140, [&](int x, int y) {
                  return PixelAt(m_band.Row(y)[x] != 0 ? output : m_cutOut, x, y);
              })));
}

TEST_F(Defringe, GivesTheSamePixelsInEveryBuildWhereverTheLayerWasCutFrom) {
    CBandedImage photo;
    photo.CropView(LoadPhoto("chelsea"), {120, 70, 270, 210});
    const CBandedImage marks = MakeMarkImage(150, 140);
    marks.Row(10)[140] = 0;
    Bind(IterForeBackMask, &marks);
    m_foreground = Stroke({30, 60}, {20, 80});
    const CBandedImage input = WithAlpha(photo, SoftDisc::TrueAlpha);
    EXPECT_EQ(Fingerprint(Result(input, photo)), 0x20863EEFU);
    EXPECT_EQ(marks.Row(60)[30], 128);
}

TEST_F(Defringe, ABandFarFromEverySeedTakesTheNearestEstimates) {
    const CBandedImage picture = Painted(40, 30, [](int x, int) {
        return x < 20 ? BgraPixel{0, 0, 250, 9} : BgraPixel{250, 0, 0, 9};
    });
    m_band = PaintedMask(40, 30, [](int, int) { return 255; });
    m_foreground = {{18, 15}};
    m_background = {{21, 15}};
    const CBandedImage output = Result(picture);
    EXPECT_GT(PixelAt(output, 0, 0).alpha, 250);
    EXPECT_EQ(PixelAt(output, 39, 29).alpha, 0);
}

TEST_F(Defringe, NeedsRoomABandAndBothSides) {
    const auto code = [&](const CBandedImage& input) { return RunCommand(m_command, input).code; };
    Set(Feathering, 47);
    EXPECT_EQ(code(m_cutOut), -1);
    Set(Feathering, 46);
    EXPECT_EQ(code(m_disc), 101);
    EXPECT_EQ(code(WithAlpha(m_disc, [](int, int) { return 128; })), 101);
    EXPECT_EQ(code(NoiseImage(151, 140, EPixelType::Bgra8)), 101);

    // A pixel of its own borders on nothing, so only its marks make seeds.
    Set(Feathering, 0);
    m_band = PaintedMask(1, 1, [](int, int) { return 255; });
    m_foreground = {{0, 0}};
    EXPECT_EQ(code(NoiseImage(1, 1, EPixelType::Bgra8)), 101);
    m_background = {{0, 0}};
    EXPECT_EQ(code(NoiseImage(1, 1, EPixelType::Bgra8)), 101);
    m_foreground.clear();
    EXPECT_EQ(code(NoiseImage(1, 1, EPixelType::Bgra8)), 101);

    const CBandedImage empty;
    Bind(IterForeBackMask, &empty);
    EXPECT_EQ(code(m_cutOut), -1);
    Bind(IterForeBackMask, nullptr);
    Bind(IterAnnotation, nullptr);
    EXPECT_EQ(BytesOfImage(Result(m_cutOut)), BytesOfImage(m_cutOut));
}

TEST(RunDefringe, RefusesAStrayTrimapValue) {
    CBandedImage image = NoiseImage(4, 1, EPixelType::Bgra8);
    const CBandedImage trimap = ImageOfBytes(4, 1, EPixelType::Grey8, {0, 128, 255, 77});
    EXPECT_EQ(RunDefringe(nullptr, image, image, trimap, MakeMarkImage(4, 1), image), 101);
}

TEST_F(Defringe, StopsAtEveryStage) {
    ExpectStopsAtEveryStage(m_cutOut);
}

} // namespace
