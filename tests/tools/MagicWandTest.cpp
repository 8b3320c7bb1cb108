#include <gtest/gtest.h>

#include <random>

#include "PlainMasks.h"
#include "support/CommandRun.h"
#include "support/TestImages.h"
#include "tools/magicwand/CmdMasking.h"

namespace {

using enum EParameterId;
using plain::ImageOf;
using plain::Plane;
using plain::PlaneOf;
using plain::RandomPlane;
using plain::WandOptions;

void AddStroke(MarkPointList& points, std::initializer_list<MarkPoint> corners) {
    for (const MarkPoint* from = corners.begin(); from + 1 != corners.end(); ++from) {
        const int dx = from[1].x - from->x;
        const int dy = from[1].y - from->y;
        const int steps = std::max(std::abs(dx), std::abs(dy));
        for (int i = 0; i <= steps; ++i)
            points.push_back({from->x + dx * i / steps, from->y + dy * i / steps});
    }
    points.push_back(kStrokeSeparator);
}

// Patches of nearly equal colours, so that the waves compete, with soft alpha here and there.
CBandedImage PatchyPicture(int width, int height, unsigned seed) {
    const std::vector<uint8_t> levels = {100, 101, 102, 104, 108, 116};
    return ImageOf({RandomPlane(width, height, levels, seed, 2), RandomPlane(width, height, levels, seed + 1, 5),
                    RandomPlane(width, height, {100, 103, 103, 220}, seed + 2, 9),
                    RandomPlane(width, height, {255, 255, 255, 255, 255, 255, 90, 2, 1, 0}, seed + 3, 2)});
}

class MagicWand : public testing::Test {
protected:
    CommandRun Cut(const CBandedImage& input, const CBandedImage& original, const WandOptions& options,
                   const CBandedImage& selection = {}) {
        CParameterSet& parameters = wand.Parameters();
        parameters.SetInt(Strength, options.strength);
        parameters.SetBool(TexturedBackground, options.textured);
        parameters.SetBool(FillHoles, options.fillHoles);
        parameters.SetInt(Contract, options.contract);
        parameters.SetInt(Feathering, options.feathering);
        parameters.SetPointer(VectorPointBack, &background);
        parameters.SetPointer(VectorPointFore, &foreground);
        parameters.SetPointer(IterForeBackMask, options.lendsMarks ? &viewMarks : nullptr);
        return RunCommand(wand, input, original, selection);
    }

    void ExpectPlainResult(const CBandedImage& input, const CBandedImage& original, const WandOptions& options) {
        Plane marks = options.lendsMarks ? PlaneOf(viewMarks) : Plane(input.Width(), input.Height(), 128);
        const Plane alpha = plain::MagicWand(original, PlaneOf(input, 3), background, foreground, marks, options);
        const CBandedImage expected = ImageOf({PlaneOf(input, 0), PlaneOf(input, 1), PlaneOf(input, 2), alpha});
        const CommandRun run = Cut(input, original, options);
        ASSERT_TRUE(run.IsDone()) << run.code;
        EXPECT_TRUE(BytesOfImage(run.output) == BytesOfImage(expected));
        EXPECT_TRUE(!options.lendsMarks || BytesOfImage(viewMarks) == marks.bytes);
    }

    // For the photograph "coffee": around the saucer, and over cup and saucer.
    void MarkTheCup() {
        AddStroke(background, {{5, 5}, {594, 5}, {594, 394}, {450, 394}, {510, 250}, {490, 100}, {430, 20}});
        AddStroke(background, {{150, 20}, {50, 150}, {60, 300}, {130, 394}, {5, 394}, {5, 5}});
        AddStroke(foreground, {{180, 110},
                               {290, 25},
                               {400, 110},
                               {180, 120},
                               {100, 230},
                               {200, 360},
                               {400, 340},
                               {465, 220},
                               {420, 120},
                               {200, 290}});
    }

    MarkPointList background;
    MarkPointList foreground;
    CBandedImage viewMarks;
    CCmdMasking wand;
};

TEST_F(MagicWand, CutsAPhotographExactlyAsThePlainAlgorithmDoes) {
    const CBandedImage photo = LoadPhoto("coffee");
    MarkTheCup();
    ExpectPlainResult(photo, photo, {.strength = 85, .fillHoles = true});
    const Plane alpha = PlaneOf(wand.OutputImage(), 3);
    EXPECT_EQ(alpha.At(290, 140), 255) << "the coffee";
    EXPECT_EQ(alpha.At(550, 200), 0) << "the table";
}

// One command meets pictures of changing sizes, and two of each size, with nobody releasing its cache.
TEST_F(MagicWand, AgreesWithThePlainAlgorithmForAnyPictureMarksAndOptions) {
    constexpr SIZE kSizes[] = {{23, 19}, {40, 33}, {1, 30}, {30, 1}, {1, 1}, {7, 135}, {3, 3}};
    std::mt19937 random(1);
    const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
    for (int round = 0; round < 42 && !HasFailure(); ++round) {
        const int width = kSizes[round / 2 % std::size(kSizes)].cx;
        const int height = kSizes[round / 2 % std::size(kSizes)].cy;
        const CBandedImage original = PatchyPicture(width, height, random());
        viewMarks = MakeMarkImage(width, height);
        for (int run = 0; run < 4; ++run) {
            SCOPED_TRACE("round " + std::to_string(round) + ", run " + std::to_string(run));
            for (MarkPointList* points : {&background, &foreground}) {
                points->resize(below(6));
                for (size_t i = 0; i < points->size(); ++i)
                    (*points)[i] = i > 1 && below(2) ? (below(2) ? kStrokeSeparator : points->front())
                                                     : MarkPoint{below(width), below(height)};
            }
            if (background.empty() && foreground.empty())
                continue;
            const int room = std::min(width, height);
            ExpectPlainResult(below(2) ? original : PatchyPicture(width, height, random()), original,
                              {.strength = below(8) ? below(101) : 100 * below(2),
                               .textured = below(3) == 0,
                               .fillHoles = below(3) == 0,
                               .contract = below(4) ? 0 : below(std::min(room, 3)),
                               .feathering = below(3) ? 0 : below((room + 2) / 3),
                               .lendsMarks = below(2) == 0});
        }
    }
}

TEST_F(MagicWand, SurvivesStrokesThatRepeatThemselvesOrLeaveThePicture) {
    const CBandedImage picture = PatchyPicture(5, 4, 1);
    foreground.assign(500, {1, 1});
    background.assign(500, {4, 3});
    ExpectPlainResult(picture, picture, {});
    const Bytes expected = BytesOfImage(wand.OutputImage());

    foreground.insert(foreground.end(), {{5, 0}, {0, 4}, {2, -1}, {INT32_MAX, INT32_MAX}});
    viewMarks = MakeMarkImage(5, 4);
    EXPECT_EQ(BytesOfImage(Cut(picture, picture, {.lendsMarks = true}).output), expected);
}

TEST_F(MagicWand, FailsWithoutSeedsOrRoomOrAColourOriginal) {
    const CBandedImage picture = PatchyPicture(9, 7, 1);
    EXPECT_EQ(RunCommand(wand, picture).code, ToCode(ECoreError::Cancelled)) << "no list is bound";
    foreground = {kStrokeSeparator};
    EXPECT_EQ(Cut(picture, picture, {}).code, ToCode(ECoreError::Cancelled));

    foreground = {{1, 1}};
    EXPECT_TRUE(Cut(picture, picture, {.contract = 6, .feathering = 2}).IsDone());
    EXPECT_EQ(Cut(picture, picture, {.contract = 7}).code, ToCode(ECommandResult::ImageTooSmall));
    const CBandedImage flatter = PatchyPicture(9, 6, 1);
    EXPECT_EQ(Cut(flatter, flatter, {.feathering = 2}).code, ToCode(ECommandResult::ImageTooSmall));
    EXPECT_EQ(Cut(picture, flatter, {}).code, ToCode(ECoreError::BadArgument));
    EXPECT_EQ(Cut(picture, NoiseImage(9, 7, EPixelType::Bgr8), {}).code, ToCode(ECoreError::BadArgument));
}

TEST_F(MagicWand, ProgressOnlyRisesAndUnselectedPixelsStay) {
    const CHurriedClock clock;
    const CBandedImage picture = PatchyPicture(30, 40, 1);
    foreground = {{3, 3}};
    background = {{20, 30}};
    const WandOptions options{.textured = true, .fillHoles = true, .contract = 1};
    const CommandRun run = Cut(picture, picture, options, ImageOf({Plane(30, 40, 0)}));
    EXPECT_EQ(BytesOfImage(run.output), BytesOfImage(picture));
    ASSERT_FALSE(run.percents.empty());
    EXPECT_TRUE(std::ranges::is_sorted(run.percents));
    EXPECT_LT(run.percents.front(), 5);
    EXPECT_NEAR(run.percents.back(), 97, 3);
}

TEST_F(MagicWand, ARunStoppedAtAnyReportLeavesNothingThatSpoilsTheNext) {
    CBandedImage picture = PatchyPicture(12, 9, 1);
    foreground = {{3, 3}};
    background = {{10, 7}};
    const Bytes expected = BytesOfImage(
        Cut(picture, picture, {.strength = 90, .textured = true, .fillHoles = true, .contract = 1}).output);

    for (int reports = 0;; ++reports) {
        wand.ReleaseCache();
        CCancellingProgress progress(reports);
        CBandedImage output;
        output.CopyFrom(picture);
        CCommandRunContext context{
            .m_original = &picture, .m_input = &picture, .m_output = &output, .m_progress = &progress};
        const int code = wand.Execute(context);
        if (!progress.HasAskedToStop()) {
            EXPECT_GT(reports, 7 * 8) << "every stage listens";
            break;
        }
        ASSERT_EQ(code, ToCode(ECoreError::Cancelled));
        ASSERT_FALSE(picture.HasView() || output.HasView());
        ASSERT_EQ(BytesOfImage(RunCommand(wand, picture).output), expected) << reports;
    }
}

} // namespace
