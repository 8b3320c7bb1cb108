#include <gtest/gtest.h>

#include "PlainMasks.h"
#include "support/CommandRun.h"
#include "support/TestImages.h"
#include "tools/filters/AlphaChannel.h"
#include "tools/filters/Morphology.h"
#include "tools/filters/WindowFilters.h"

namespace {

using enum EPixelType;
using plain::ImageOf;
using plain::Plane;
using plain::PlaneOf;
using plain::RandomPlane;

constexpr SIZE kSizes[] = {{1, 1}, {1, 9}, {9, 1}, {2, 2}, {16, 17}, {53, 51}, {19, 131}};

std::string Describe(SIZE size) {
    return std::to_string(size.cx) + " x " + std::to_string(size.cy);
}

TEST(WindowFilters, GiveThePlainMeanAndDeviationOfEveryChannel) {
    struct Window {
        int asked, ofMean, ofDeviation;
    };
    for (const SIZE size : kSizes) {
        for (const Window window : {Window{1, 3, 3}, {4, 5, 5}, {30, 31, 31}}) {
            SCOPED_TRACE(Describe(size) + ", window " + std::to_string(window.asked));
            const CPixelType type = window.asked == 30 ? Grey8 : Bgr8;
            const CBandedImage source = NoiseImage(size.cx, size.cy, type);
            CBandedImage means = NoiseImage(size.cx, size.cy, type);
            CBandedImage deviations;
            int meanWindow = window.asked;
            int deviationWindow = window.asked;
            BoxMeanFilter(nullptr, means, means, meanWindow);
            LocalDeviationFilter(nullptr, source, deviations, deviationWindow);
            ASSERT_EQ(meanWindow, window.ofMean);
            ASSERT_EQ(deviationWindow, window.ofDeviation);
            for (int channel = 0; channel < type.SamplesPerPixel(); ++channel) {
                const Plane samples = PlaneOf(source, channel);
                EXPECT_EQ(PlaneOf(means, channel).bytes, plain::Mean(samples, meanWindow).bytes);
                EXPECT_EQ(PlaneOf(deviations, channel).bytes, plain::Deviation(samples, deviationWindow).bytes);
            }
        }
    }
}

TEST(WindowFilters, LargestWindowsDoNotOverflowOnBrightPictures) {
    const Plane samples = RandomPlane(51, 52, {255, 255, 255, 255, 255, 0}, 1);
    CBandedImage means;
    CBandedImage deviations;
    int meanWindow = 102;
    int deviationWindow = 102;
    BoxMeanFilter(nullptr, ImageOf({samples}), means, meanWindow);
    LocalDeviationFilter(nullptr, ImageOf({samples}), deviations, deviationWindow);
    EXPECT_EQ(PlaneOf(means).bytes, plain::Mean(samples, 31).bytes);
    EXPECT_EQ(PlaneOf(deviations).bytes, plain::Deviation(samples, 101).bytes);
}

TEST(WindowFilters, FilterPremultipliedColourExceptForTheDeviationOfBgra) {
    for (const CPixelType type : {GreyAlpha8, Bgra8}) {
        for (const auto& [filter, plainFilter] :
             {std::pair{&BoxMeanFilter, &plain::Mean}, {&LocalDeviationFilter, &plain::Deviation}}) {
            const bool premultiplies = type == GreyAlpha8 || filter == &BoxMeanFilter;
            CBandedImage source = NoiseImage(21, 12, type);
            CBandedImage filtered;
            int window = 5;
            filter(nullptr, source, filtered, window);

            if (premultiplies)
                source.Premultiply();
            std::vector<Plane> planes;
            for (int channel = 0; channel < type.SamplesPerPixel(); ++channel)
                planes.push_back(plainFilter(PlaneOf(source, channel), !premultiplies && channel == 3 ? 99 : 5));
            CBandedImage expected = ImageOf(planes);
            if (premultiplies)
                expected.Unpremultiply();
            for (int channel = 0; channel < type.SamplesPerPixel(); ++channel)
                EXPECT_EQ(PlaneOf(filtered, channel).bytes, PlaneOf(expected, channel).bytes) << type.Name();
        }
    }
}

TEST(WindowFilters, PlanesTakeOblongWindows) {
    BytePlane source(2, 3);
    source.Row(0)[1] = 90;
    int status = -1;
    EXPECT_TRUE(std::ranges::equal(BoxMeanPlane(3, 1, source, status, nullptr).Row(0), std::array{60, 30, 60}));
    EXPECT_TRUE(std::ranges::equal(LocalDeviationPlane(1, 3, source, status, nullptr).Row(1), std::array{0, 42, 0}));
    EXPECT_EQ(status, 0);
}

TEST(MaskFilters, RefuseOtherTypesAndSizes) {
    CBandedImage deep;
    deep.Create(8, 8, EPixelType::Grey16);
    CBandedImage grey = NoiseImage(8, 8, Grey8);
    CBandedImage smaller = NoiseImage(7, 8, Grey8);
    const PixelCompareFn classes = ClassDifferenceAt(128);
    int window = 3;
    EXPECT_TRUE(BoxMeanFilter(nullptr, deep, deep, window).Is(ECoreError::BadArgument));
    EXPECT_TRUE(BoxMeanFilter(nullptr, grey, smaller, window).Is(ECoreError::BadArgument));
    EXPECT_TRUE(LocalDeviationFilter(nullptr, deep, deep, window).Is(ECoreError::BadArgument));
    EXPECT_TRUE(RemoveSmallRegions(nullptr, deep, grey, grey, classes, 1, 1).Is(ECoreError::BadArgument));
    EXPECT_TRUE(RemoveSmallRegions(nullptr, grey, grey, smaller, classes, 1, 1).Is(ECoreError::BadArgument));
    EXPECT_TRUE(FillSmallHoles(nullptr, grey, grey, grey, classes, 1, 1, &grey).Is(ECoreError::BadArgument));
}

TEST(MaskFilters, StopWhenAskedTo) {
    CBandedImage mask = NoiseImage(8, 8, Grey8);
    const Plane before = PlaneOf(mask);
    const PixelCompareFn classes = ClassDifferenceAt(128);
    CCancellingProgress progress(3);
    EXPECT_TRUE(RemoveSmallRegions(&progress, mask, mask, mask, classes, 1, 64).Is(ECoreError::Cancelled));
    EXPECT_EQ(PlaneOf(mask).bytes, before.bytes);

    std::vector<int32_t> labels(64);
    std::vector<int32_t> counts;
    EXPECT_EQ(LabelComponents(&progress, mask, labels, classes, 1, counts), 0);
    EXPECT_EQ(labels, std::vector<int32_t>(64, -1));

    int window = 3;
    EXPECT_TRUE(BoxMeanFilter(&progress, mask, mask, window).Is(ECoreError::Cancelled));
    EXPECT_THROW(ContractMask(mask, 2, &progress), CErrorResult);
}

TEST(Components, GetThePlainScansNumbersAndCounts) {
    const PixelCompareFn classes = ClassDifferenceAt(128);
    unsigned seed = 0;
    for (const SIZE size : kSizes) {
        // At 255 the whole first row is one region; at 0 only the first row joins anything.
        for (const uint8_t threshold : {0, 1, 254, 255}) {
            for (const int grain : {1, 1, 3, 11}) {
                SCOPED_TRACE(Describe(size) + ", threshold " + std::to_string(threshold));
                const Plane mask = RandomPlane(size.cx, size.cy, {0, 100, 127, 128, 255}, ++seed, grain);
                std::vector<int32_t> labels(mask.bytes.size());
                std::vector<int32_t> counts;
                const int count = LabelComponents(nullptr, ImageOf({mask}), labels, classes, threshold, counts);
                ASSERT_EQ(labels, plain::Labels(mask, classes, threshold));
                std::vector<int32_t> expected(std::ranges::max(labels) + 1);
                for (const int32_t label : labels)
                    ++expected[label];
                EXPECT_EQ(counts, expected);
                EXPECT_EQ(count, std::ssize(expected));
            }
        }
    }
}

TEST(Components, AMergeRewritesEveryLabelOfTheMergedClassUpToTheLast) {
    // 1 stands for 2, and 4 for 1 without having been brought up to date; 5 lies beyond the last label.
    std::vector<int32_t> table = {0, 2, 2, 3, 1, 4};
    MergeLabels(table, 4, 3, 4);
    EXPECT_EQ(table, (std::vector<int32_t>{0, 3, 3, 3, 3, 4}));
    MergeLabels(table, 0, 3, 4);
    EXPECT_EQ(table, (std::vector<int32_t>{3, 3, 3, 3, 3, 4}));
    table = {1, 0, 2};
    MergeLabels(table, 0, 2, 2);
    EXPECT_EQ(table, (std::vector<int32_t>{2, 2, 2})) << "a cycle ends";
}

TEST(Components, SpecklesAndHolesGoAsInThePlainFilters) {
    const CBandedImage colours = NoiseImage(45, 40, Bgra8);
    std::vector<uint8_t> markValues(30, 128);
    markValues[0] = 0;
    markValues[1] = 255;
    const Plane marks = RandomPlane(45, 40, markValues, 1);
    for (const int cut : {40, 215}) {
        for (const int limit : {-1, 3, 45 * 40}) {
            SCOPED_TRACE(std::to_string(cut) + ", limit " + std::to_string(limit));
            const Plane mask = RandomPlane(45, 40, {0, 39, 40, 41, 214, 215, 216, 255}, cut + limit);
            const PixelCompareFn classes = ClassDifferenceAt(cut + 1);
            CBandedImage result = ImageOf({mask});
            RemoveSmallRegions(nullptr, result, result, ImageOf({marks}), classes, cut, limit);
            EXPECT_EQ(PlaneOf(result).bytes, plain::RemoveRegions(mask, marks, classes, cut, limit).bytes);
            FillSmallHoles(nullptr, ImageOf({mask}), result, ImageOf({marks}), classes, cut, limit, &colours);
            EXPECT_EQ(PlaneOf(result).bytes,
                      plain::FillHoles(mask, marks, classes, cut, limit, PlaneOf(colours, 3)).bytes);
            FillSmallHoles(nullptr, ImageOf({mask}), result, ImageOf({marks}), classes, cut, limit, nullptr);
            EXPECT_EQ(PlaneOf(result).bytes,
                      plain::FillHoles(mask, marks, classes, cut, limit, Plane(45, 40, 255)).bytes);
        }
    }
}

TEST(Morphology, OneContractionByManyEqualsManyByOneAlsoThroughAnAlphaView) {
    for (const SIZE size : kSizes) {
        Plane mask = RandomPlane(size.cx, size.cy, {1, 40, 255}, 1);
        for (size_t i = 5; i < mask.bytes.size(); i += 877)
            mask.bytes[i] = 0;
        Plane expected = mask;
        for (int times = 0; times < 19; ++times, expected = plain::Contract(expected)) {
            const CBandedImage image = ImageOf({mask, mask});
            CBandedImage alpha = ChannelOf(image, EChannel::Alpha, EViewAccess::AccessReadWrite);
            ContractMask(alpha, times);
            ASSERT_EQ(PlaneOf(image, 1).bytes, expected.bytes) << Describe(size) << ", " << times << " times";
            ASSERT_EQ(PlaneOf(image, 0).bytes, mask.bytes);
        }
    }
}

TEST(Morphology, ExpansionMovesOnePixelAndTakesTheSourcesAlpha) {
    for (const SIZE size : kSizes) {
        const Plane mask = RandomPlane(size.cx, size.cy, {0, 0, 0, 0, 0, 0, 0, 0, 0, 7}, 2);
        const CBandedImage colours = NoiseImage(size.cx, size.cy, Bgra8);
        CBandedImage fromColours = ImageOf({mask});
        CBandedImage opaque = ImageOf({mask});
        ExpandMask(fromColours, &colours);
        ExpandMask(opaque, nullptr);
        EXPECT_EQ(PlaneOf(fromColours).bytes, plain::Expand(mask, PlaneOf(colours, 3)).bytes) << Describe(size);
        EXPECT_EQ(PlaneOf(opaque).bytes, plain::Expand(mask, Plane(size.cx, size.cy, 255)).bytes) << Describe(size);
    }
}

} // namespace
