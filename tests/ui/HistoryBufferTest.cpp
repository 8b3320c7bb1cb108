#include "ui/dialogs/HistoryBuffer.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// A step that names itself by its input id.
CHistoryBuffer::StepPtr Step(uint64_t name) {
    auto step = std::make_unique<HistoryStep>();
    step->inputId = name;
    return step;
}

uint64_t NameOf(const HistoryStep* step) {
    return step ? step->inputId : UINT64_MAX;
}

} // namespace

TEST(HistoryBuffer, KeepsAHundredStepsAndGivesUpTheOldestFirst) {
    CHistoryBuffer history;
    history.Init({});
    history.Reset(Step(0));
    EXPECT_EQ(history.CountBack(), 0);
    EXPECT_EQ(history.CountForward(), 0);

    for (uint64_t name = 1; name < 100; ++name)
        EXPECT_EQ(history.Push(Step(name)), nullptr);
    EXPECT_FALSE(history.HasOverflowed());
    EXPECT_EQ(NameOf(history.Push(Step(100)).get()), 0u); // the base step
    EXPECT_TRUE(history.HasOverflowed());
    EXPECT_EQ(history.CountBack(), 99);

    for (uint64_t name = 99; name >= 1; --name)
        ASSERT_EQ(NameOf(history.Back()), name);
    EXPECT_EQ(history.Back(), nullptr);
    EXPECT_EQ(history.CountForward(), 99);
    EXPECT_EQ(NameOf(history.Forward()), 2u);
}

TEST(HistoryBuffer, RedoStepsLeaveNewestFirstAndTheShownStepNeverLeaves) {
    CHistoryBuffer history;
    history.Init({.byteLimit = 10});
    history.Reset(Step(0));
    for (uint64_t name = 1; name <= 3; ++name)
        history.Push(Step(name));
    history.Back();
    history.Back();
    EXPECT_EQ(history.CountBack(), 1);
    EXPECT_EQ(history.CountForward(), 2);

    EXPECT_EQ(NameOf(history.DetachForward().get()), 3u);
    EXPECT_EQ(NameOf(history.DetachForward().get()), 2u);
    EXPECT_EQ(history.DetachForward(), nullptr);

    EXPECT_EQ(history.EvictOldest(10), nullptr); // within the limit
    EXPECT_EQ(NameOf(history.EvictOldest(11).get()), 0u);
    EXPECT_EQ(history.EvictOldest(11), nullptr); // only the shown step is left
    EXPECT_EQ(history.CountBack(), 0);
    EXPECT_TRUE(history.HasOverflowed());
}

TEST(HistoryBuffer, AnImageCountsItsRowsRoundedUpToWholeBytes) {
    CBandedImage image;
    EXPECT_EQ(ImageBytes(image), 0u);
    image.Create(1000, 800, EPixelType::Bgra8);
    EXPECT_EQ(ImageBytes(image), 3'200'000u);
    image.Create(9, 2, EPixelType::Indexed1);
    EXPECT_EQ(ImageBytes(image), 4u);
}
