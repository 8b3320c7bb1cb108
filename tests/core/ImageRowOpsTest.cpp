#include "core/rowops/ImageRowOps.h"

#include <gtest/gtest.h>

#include "core/Clock.h"
#include "core/ProgressRange.h"
#include "core/rowops/RowOpDefChannel.h"
#include "core/rowops/RowOpDefRowCopy.h"
#include "support/MemoryShortage.h"
#include "support/TestImages.h"

namespace {

using enum EPixelType;

auto Edges(const RECT& rect) {
    return std::vector<long>{rect.left, rect.top, rect.right, rect.bottom};
}

TEST(ImageRowOps, ConvertsBetweenRectanglesAndThroughViews) {
    const CBandedImage source = ImageOfBytes(3, 2, Bgr8, {0, 0, 0, 10, 20, 30, 9, 9, 9, 0, 0, 0, 7, 7, 7, 8, 8, 8});
    CBandedImage destination = ImageOfBytes(2, 3, GreyAlpha8, Bytes(12, 1));
    destination.SetChannelView(EChannel::Alpha);
    ASSERT_TRUE(destination.ConvertRectFrom({0, 1, 2, 3}, source, {1, 0, 3, 2}));
    destination.SetChannelView(EChannel::NoChannel);
    EXPECT_EQ(BytesOfImage(destination), (Bytes{1, 1, 1, 1, 1, 21, 1, 9, 1, 7, 1, 8}));
}

TEST(ImageRowOps, ReachesPackedPixelsInsideTheirBytes) {
    const CBandedImage source = ImageOfBytes(16, 1, Indexed1, {0b00010110, 0b10000000});
    CBandedImage destination = ImageOfBytes(8, 1, Indexed4, {0x33, 0x33, 0x33, 0x33});
    ASSERT_TRUE(destination.ConvertRectFrom({1, 0, 7, 1}, source, {3, 0, 9, 1}));
    EXPECT_EQ(BytesOfImage(destination), (Bytes{0x3F, 0x0F, 0xF0, 0xF3}));
}

TEST(ImageRowOps, WritesNothingWhenItCannotDoAll) {
    const CBandedImage source = NoiseImage(4, 4, Bgr8, 1);
    CBandedImage destination = NoiseImage(4, 5, Bgr8, 2);
    const Bytes before = BytesOfImage(destination);
    const RECT square{0, 0, 4, 4};

    EXPECT_FALSE(ApplyRowOpToRect(CRowOpDefRowCopy(), destination, source));
    EXPECT_FALSE(destination.ConvertRectFrom(square, source, {0, 0, 3, 4}));
    EXPECT_FALSE(ApplyRowOpToRect(CRowOpDefChannelGet(EChannel::Red), destination, source, &square)); // no kernel
    EXPECT_THROW(destination.ConvertFrom(source), CErrorResult);
    EXPECT_THROW(destination.ConvertRectFrom({0, -1, 4, 3}, source, square), CErrorResult);
    EXPECT_EQ(BytesOfImage(destination), before);
}

// A conversion chain takes its temporary rows once for all rows: without them nothing is written.
TEST(ImageRowOps, ConvertsThroughAChainWithoutAnAllocationPerRow) {
    const CBandedImage source = NoiseImage(5, 300, Grey16, 1);
    const CBandedImage before = NoiseImage(5, 300, Indexed4, 2);
    CBandedImage destination;
    bool finished = false;
    FailEachAllocation({.prepare = [&] { destination = NoiseImage(5, 300, Indexed4, 2); },
                        .work = [&] { finished = destination.ConvertFrom(source); },
                        .check =
                            [&](bool struck) {
                                EXPECT_EQ(finished, !struck);
                                if (struck) {
                                    EXPECT_EQ(BytesOfImage(destination), BytesOfImage(before));
                                }
                            }});
    ASSERT_TRUE(finished);
    const Bytes converted = BytesOfImage(destination);
    EXPECT_NE(converted, BytesOfImage(before));
}

TEST(ImageRowOps, ReportsEachRowAndStopsWhenAsked) {
    const CBandedImage source = ImageOfBytes(1, 4, Grey8, {1, 2, 3, 4});
    CBandedImage destination = ImageOfBytes(1, 4, Grey8, {0, 0, 0, 0});
    CProgressRange progress;
    progress.SetUpdateCallback([](CProgressRange& range, double /*time*/) { return range.Percent() >= 50; });

    SetClockSource([] {
        static double now = 1e6;
        return ++now;
    });
    const bool finished = ApplyRowOpToRect(CRowOpDefRowCopy(), destination, source, nullptr, nullptr, &progress);
    SetClockSource(nullptr);

    EXPECT_FALSE(finished);
    EXPECT_EQ(BytesOfImage(destination), (Bytes{1, 2, 0, 0}));
    EXPECT_EQ(progress.Step(), 1);
}

TEST(ImageRowOps, DefaultsAndClipsRectangles) {
    const CBandedImage image = NoiseImage(4, 3, Grey8);
    const RECT overhanging{-1, 1, 9, 2};
    const RECT empty{2, 2, 2, 3};
    EXPECT_EQ(Edges(ImageRectOrWhole(image, &overhanging)), Edges(overhanging));
    EXPECT_EQ(Edges(ImageRectOrWhole(image, &empty)), Edges({0, 0, 4, 3}));
    EXPECT_EQ(Edges(ClipRectToImage(image, &overhanging)), Edges({0, 1, 4, 2}));
    EXPECT_EQ(Edges(ClipRectToImage(image, nullptr)), Edges({0, 0, 4, 3}));
}

} // namespace
