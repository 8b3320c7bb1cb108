#include <random>

#include "PlainMasks.h"
#include "ToolScenes.h"
#include "tools/magicfill/CmdFisher.h"
#include "tools/magicfill/FisherObj.h"
#include "tools/magicfill/Peeling.h"
#include "tools/magicfill/TransferCurve.h"

namespace {

using enum EParameterId;
using MagicFill = ToolTest<CCmdFisher>;
using plain::ImageOf;
using plain::Plane;
using plain::PlaneOf;
using plain::RandomPlane;

TEST(DoubleMatrix, FindsEigenvaluesAndTheirVectors) {
    const DoubleMatrix matrices[] = {
        {{{4, 1, 2}, {1, 9, -3}, {2, -3, 5}}},
        {{{1, 2, 3}, {2, 4, 6}, {3, 6, 9}}}, // a double root
        {{{1, 0, 0}, {0, 7, 0}, {0, 0, 2}}},
    };
    DoubleVector v{};
    for (const DoubleMatrix& m : matrices) {
        const DoubleVector values = SymmetricEigenvalues3(m);
        EXPECT_NEAR(values[0] * values[1] * values[2], Determinant(m), 1e-6);
        const double largest = std::ranges::max(values);
        ASSERT_TRUE(EigenvectorOfEigenvalue3(m, largest, v));
        EXPECT_NEAR(v[0] * v[0] + v[1] * v[1] + v[2] * v[2], 1, 1e-12);
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(m[i][0] * v[0] + m[i][1] * v[1] + m[i][2] * v[2], largest * v[i], 1e-9);
    }
    EXPECT_EQ(SymmetricEigenvalues3({}), DoubleVector{});
    EXPECT_FALSE(EigenvectorOfEigenvalue3({}, 0, v));
}

// Samples of every red level in the two ranges, on black.
std::vector<ColorSample> Reds(int foreFirst, int foreLast, int backFirst, int backLast) {
    std::vector<ColorSample> samples;
    for (int red = 0; red < 256; ++red) {
        if (red >= foreFirst && red <= foreLast)
            samples.push_back({0, 0, static_cast<uint8_t>(red), true});
        if (red >= backFirst && red <= backLast)
            samples.push_back({0, 0, static_cast<uint8_t>(red), false});
    }
    return samples;
}

TEST(Peeling, SettlesWhatOnlyOneClassReaches) {
    const struct {
        std::vector<ColorSample> samples;
        bool complicatedColor;
        std::string verdicts; // of the reds 0, 50, 100, 150, 200 and 250
    } cases[] = {
        {Reds(40, 220, 90, 160), false, "FF??FF"}, {Reds(90, 160, 40, 220), false, "BB??BB"},
        {Reds(190, 220, 40, 60), false, "??????"}, {Reds(190, 220, 40, 60), true, "BBFFFF"},
        {Reds(90, 220, 40, 160), false, "??????"}, {Reds(90, 220, 40, 160), true, "BB??FF"},
    };
    for (const auto& c : cases) {
        CPeeling peeling(c.samples, c.complicatedColor);
        peeling.PeelRound();
        std::string verdicts;
        for (int red = 0; red < 256; red += 50)
            verdicts += "?BF"[static_cast<int>(peeling.Judge(0, 0, red))];
        EXPECT_EQ(verdicts, c.verdicts);
    }
}

TEST(TransferCurve, IsARampThatSteepensRoundItsCrossing) {
    const CurveThresholds thresholds{.lowerBin = 400, .upperBin = 600};
    const auto sample = [](const BinTable<uint8_t>& t) {
        return Bytes{t[0], t[400], t[450], t[500], t[550], t[600], t[999]};
    };
    EXPECT_EQ(sample(BuildAlphaTable(thresholds, 1)), (Bytes{0, 0, 63, 127, 191, 255, 255}));
    EXPECT_EQ(sample(BuildAlphaTable(thresholds, 5)), (Bytes{0, 0, 0, 127, 252, 255, 255}));
}

TEST(TransferCurve, DegenerateThresholdsGiveAHardStep) {
    const struct {
        CurveThresholds thresholds;
        int step;
    } cases[] = {
        {{500, 500}, 500},    {{520.5, 480.5}, 480}, {{400, 600, 0}, 401},
        {{400, 600, 1}, 600}, {{-30, -10}, 0},       {{1200, 1300}, 1000},
    };
    for (const auto& c : cases) {
        BinTable<uint8_t> expected{};
        std::fill(expected.begin() + c.step, expected.end(), 255);
        EXPECT_EQ(BuildAlphaTable(c.thresholds, 1.2), expected) << c.step;
    }
}

// Summed in single precision, a class can pass 100 percent by a little. Where the other class has not begun, that
// bin is as unlikely to be the foreground as one where the class ends just short of 100.
TEST(TransferCurve, TakesACumulativePercentageBeyondAHundredAsItComes) {
    AxisStats stats;
    stats.fore.lo = 500, stats.fore.med = 550, stats.fore.hi = 600, stats.fore.deviation = 10;
    stats.back.lo = 400, stats.back.med = 450, stats.back.hi = 520, stats.back.deviation = 10;
    for (int bin = 0; bin < kBinCount; ++bin) {
        stats.fore.cumulative[bin] = static_cast<float>(std::clamp(bin - 500, 0, 100));
        stats.back.cumulative[bin] = static_cast<float>(std::clamp((bin - 400) * 100 / 120, 0, 100));
    }
    const auto thresholdsWith = [&](float backAt480) {
        AxisStats changed = stats;
        changed.back.cumulative[480] = backAt480;
        const CurveThresholds thresholds = FindThresholds(changed);
        return std::tuple{thresholds.lowerBin, thresholds.upperBin, thresholds.crossing};
    };
    EXPECT_EQ(thresholdsWith(100.00001F), thresholdsWith(99.9F));
    EXPECT_NE(thresholdsWith(100), thresholdsWith(99.9F)); // 0 / 0
}

TEST_F(MagicFill, SeparatesTwoColoursAndKeepsWithinTheInputsAlpha) {
    const CBandedImage input = WithAlpha(SoftDisc::Picture(), [](int x, int) { return x == 70 ? 99 : 255; });
    m_foreground = Stroke({40, 75}, {100, 75});
    m_background = Stroke({-20, 5}, {200, 5});
    Set(Sharpness, 0);
    const CBandedImage output = Result(input);
    for (int y = 0; y < input.Height(); ++y) {
        for (int x = 0; x < input.Width(); ++x) {
            const BgraPixel before = PixelAt(input, x, y);
            ASSERT_EQ(PixelAt(output, x, y).Color(), before.Color());
            ASSERT_NEAR(PixelAt(output, x, y).alpha, std::min<int>(SoftDisc::TrueAlpha(x, y), before.alpha), 8);
        }
    }
}

TEST_F(MagicFill, GivesTheSamePixelsInEveryBuild) {
    const struct {
        MarkPoint foreFrom, foreTo, backFrom, backTo;
        int sharpness;
        bool complicatedColor;
        uint32_t fingerprint;
    } cases[] = {
        {{90, 290}, {130, 420}, {330, 20}, {330, 200}, 5, false, 0xBC69ECE9U}, // apart
        {{200, 30}, {240, 400}, {10, 20}, {500, 10}, 40, false, 0xAF34C7EAU},  // overlapping
        {{200, 30}, {240, 400}, {10, 20}, {500, 10}, 40, true, 0xF06910B9U},
        {{0, 0}, {511, 511}, {300, 100}, {310, 160}, 100, false, 0xC93B87DAU}, // one inside the other
    };
    const CBandedImage photo = LoadPhoto("astronaut");
    for (const auto& c : cases) {
        m_foreground = Stroke(c.foreFrom, c.foreTo);
        m_background = Stroke(c.backFrom, c.backTo);
        Set(Sharpness, c.sharpness);
        Set(ComplicatedColor, c.complicatedColor);
        EXPECT_EQ(Fingerprint(Result(photo)), c.fingerprint);
    }
}

TEST_F(MagicFill, WaitsForAStrokeOfEachKind) {
    const CBandedImage input = NoiseImage(20, 10, EPixelType::Bgra8);
    const MarkPointList stroke = Stroke({2, 2}, {15, 8});
    const MarkPointList outside{kStrokeSeparator, {20, 3}, {3, 10}, {3, -1}};
    const std::pair<MarkPointList, MarkPointList> cases[] = {
        {}, {stroke, {}}, {{}, {{4, 4}}}, {stroke, stroke}, {outside, stroke}};
    for (const auto& strokes : cases) {
        std::tie(m_background, m_foreground) = strokes;
        EXPECT_EQ(BytesOfImage(Result(input)), BytesOfImage(input));
    }
}

TEST_F(MagicFill, TakesStrokesThatCoverThePictureAsTheyAreAlsoOfOneKind) {
    const CBandedImage input = NoiseImage(20, 10, EPixelType::Bgra8);
    MarkPointList everywhere;
    for (int y = 0; y < input.Height(); ++y) {
        const MarkPointList row = Stroke({0, y}, {input.Width() - 1, y});
        everywhere.insert(everywhere.end(), row.begin(), row.end());
    }
    const struct {
        MarkPointList background, foreground;
        std::function<bool(int x, int y)> isForeground;
    } cases[] = {
        {everywhere, {}, [](int, int) { return false; }},
        {everywhere, {{4, 4}}, [](int x, int y) { return x == 4 && y == 4; }},
        {{}, everywhere, [](int, int) { return true; }},
    };
    for (const auto& c : cases) {
        std::tie(m_background, m_foreground) = std::tie(c.background, c.foreground);
        const CBandedImage expected =
            WithAlpha(input, [&](int x, int y) { return c.isForeground(x, y) ? PixelAt(input, x, y).alpha : 0; });
        EXPECT_EQ(BytesOfImage(Result(input)), BytesOfImage(expected));
    }
}

TEST(FisherObj, TakesAFullyMarkedPictureAsMarkedAndRunsOnce) {
    const CBandedImage input = Painted(3, 1, [](int, int) { return BgraPixel{1, 2, 3, 200}; });
    CBandedImage output;
    output.CopyFrom(input);
    CFisherObj fisher(1, false);
    fisher.Run(nullptr, input, ImageOfBytes(3, 1, EPixelType::Grey8, {0, 255, 0}), output);
    fisher.Run(nullptr, input, ImageOfBytes(3, 1, EPixelType::Grey8, {0, 0, 0}), output);
    EXPECT_EQ(AlphaBytes(output), (Bytes{0, 200, 0}));
}

class MagicFillPlainly : public MagicFill {
protected:
    void ExpectPlainResult(const CBandedImage& input, const plain::FillOptions& options, plain::FillPaths& paths) {
        const Plane alpha = plain::MagicFill(input, m_background, m_foreground, options, paths);
        const Bytes expected = BytesOfImage(ImageOf({PlaneOf(input, 0), PlaneOf(input, 1), PlaneOf(input, 2), alpha}));
        Set(Sharpness, options.sharpness);
        Set(ComplicatedColor, options.complicatedColor);
        const Bytes result = BytesOfImage(Result(input));
        ASSERT_EQ(result.size(), expected.size());
        int wrong = 0;
        for (size_t i = 0; i < result.size(); ++i) {
            const size_t pixel = i / 4;
            if (result[i] != expected[i] && wrong++ == 0)
                ADD_FAILURE() << "at " << pixel % input.Width() << ", " << pixel / input.Width() << ", byte " << i % 4
                              << ": " << int(result[i]) << " instead of " << int(expected[i]);
        }
        EXPECT_EQ(wrong, 0) << "bytes of " << result.size();
    }

    void AddStroke(MarkPointList& points, MarkPoint from, MarkPoint to) {
        const MarkPointList stroke = Stroke(from, to);
        points.insert(points.end(), stroke.begin(), stroke.end());
    }
};

TEST_F(MagicFillPlainly, CutsPhotographsExactlyAsThePlainAlgorithmDoes) {
    const struct {
        const char* photo;
        std::vector<std::pair<MarkPoint, MarkPoint>> fore, back;
        plain::FillOptions options;
    } cases[] = {
        {"astronaut",
         {{{100, 330}, {260, 480}}, {{60, 300}, {120, 480}}, {{200, 100}, {250, 150}}},
         {{{300, 20}, {340, 200}}, {{470, 150}, {500, 300}}, {{20, 30}, {60, 250}}},
         {5, false}},
        {"astronaut", {{{100, 330}, {260, 480}}}, {{{300, 20}, {340, 200}}, {{20, 30}, {60, 250}}}, {100, true}},
        {"chelsea", {{{100, 60}, {250, 280}}, {{50, 150}, {300, 120}}}, {{{400, 40}, {430, 280}}}, {0, true}},
        {"chelsea", {{{100, 60}, {250, 280}}}, {{{400, 40}, {430, 280}}, {{380, 150}, {440, 160}}}, {40, false}},
        {"coffee",
         {{{180, 110}, {400, 110}}, {{100, 230}, {400, 340}}},
         {{{5, 5}, {594, 5}}, {{5, 394}, {594, 394}}, {{490, 100}, {510, 250}}},
         {25, false}},
        {"coffee", {{{180, 110}, {400, 110}}}, {{{5, 5}, {594, 5}}, {{50, 150}, {60, 300}}}, {70, true}},
    };
    plain::FillPaths paths;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.photo);
        m_foreground.clear();
        m_background.clear();
        for (const auto& [from, to] : c.fore)
            AddStroke(m_foreground, from, to);
        for (const auto& [from, to] : c.back)
            AddStroke(m_background, from, to);
        ExpectPlainResult(LoadPhoto(c.photo), c.options, paths);
    }
    EXPECT_TRUE(paths.peeled && paths.fullForm);
}

// Blocks of two to four levels, so that colours repeat exactly: grey scenes, scenes whose red and green agree,
// and scenes of three free channels, some of them with soft alpha.
CBandedImage BlockyScene(int width, int height, std::mt19937& random) {
    std::vector<uint8_t> levels(2 + random() % 3);
    const int base = static_cast<int>(random() % 250);
    const bool close = random() % 3 == 0;
    for (uint8_t& level : levels)
        level = static_cast<uint8_t>(close ? base + random() % 4 : random() % 256);
    const int grain = 1 + static_cast<int>(random() % 5);
    const auto plane = [&] { return RandomPlane(width, height, levels, random(), grain); };
    const int kind = static_cast<int>(random() % 4);
    const Plane red = plane();
    const Plane green = kind == 0 || kind == 1 ? red : plane();
    const Plane blue = kind == 0 ? red : kind == 3 ? Plane(width, height, levels[0]) : plane();
    const Plane alpha =
        random() % 4 == 0 ? RandomPlane(width, height, {255, 255, 200, 0}, random(), 3) : Plane(width, height, 255);
    return ImageOf({blue, green, red, alpha});
}

TEST_F(MagicFillPlainly, AgreesWithThePlainAlgorithmOnScenesOfFewLevels) {
    std::mt19937 random(7);
    const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
    plain::FillPaths paths;
    for (int scene = 0; scene < 300 && !HasFailure(); ++scene) {
        SCOPED_TRACE("scene " + std::to_string(scene));
        const int width = 4 + below(30), height = 3 + below(24);
        const CBandedImage picture = BlockyScene(width, height, random);
        const Plane red = PlaneOf(picture, 2);
        // Marks at random, by one level of red with some marked wrongly, or everywhere.
        const int way = below(4);
        const int share = 1 + below(way == 3 ? 1 : 6);
        const int cut = below(5) == 0 ? 256 : red.bytes[below(width * height)];
        const int wrong = below(3) == 0 ? 10 : 0;
        m_foreground.clear();
        m_background.clear();
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                if (below(share) != 0)
                    continue;
                const bool fore = way == 0 ? below(2) == 0 : (red.At(x, y) >= cut) != (below(100) < wrong);
                (fore ? m_foreground : m_background).push_back({x, y});
            }
        }
        ExpectPlainResult(picture, {.sharpness = below(4) * 33 + below(2), .complicatedColor = below(2) == 0}, paths);
    }
    EXPECT_TRUE(paths.direct && paths.nothingToLearn && paths.noLargestEigenvalue && paths.fullForm &&
                paths.twoChannelForm && paths.identityForm && paths.principalAxis && paths.identicalRanges &&
                paths.peeled && paths.classRunsOut && paths.disjointRanges && paths.equalMedians);
}

// Grey rings of alternating kinds, one level apart: every pass peels the outermost ring, so the passes run out
// first.
TEST_F(MagicFillPlainly, PeelsNoMoreThanFiftyTimes) {
    const int width = 250;
    const CBandedImage picture = Painted(width, 2, [](int x, int) {
        const auto grey = static_cast<uint8_t>(x + 3);
        return BgraPixel{grey, grey, grey, 255};
    });
    for (int x = 0; x < width; ++x)
        (std::min(x, width - 1 - x) % 2 == 0 ? m_foreground : m_background).push_back({x, 0});
    plain::FillPaths paths;
    ExpectPlainResult(picture, {.complicatedColor = true}, paths);
}

TEST_F(MagicFill, StopsAtEveryStage) {
    m_foreground = Stroke({0, 75}, {100, 75});
    m_background = Stroke({0, 5}, {100, 5});
    Set(ComplicatedColor, true);
    ExpectStopsAtEveryStage(SoftDisc::Picture());
}

} // namespace
