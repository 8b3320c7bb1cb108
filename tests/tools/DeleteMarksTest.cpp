#include <gtest/gtest.h>

#include "PlainMasks.h"
#include "support/CommandRun.h"
#include "tools/deletemarks/CmdDelMark.h"

namespace {

class DeleteMarks : public testing::Test {
protected:
    CommandRun Bake(const CBandedImage* marks) {
        command.Parameters().SetPointer(EParameterId::VectorPointBack, &background);
        command.Parameters().SetPointer(EParameterId::VectorPointFore, &foreground);
        command.Parameters().SetPointer(EParameterId::IterForeBackMask, marks);
        return RunCommand(command, picture);
    }

    const CBandedImage* BoundMarks() {
        return command.Parameters().GetPointer<CBandedImage>(EParameterId::IterForeBackMask);
    }

    CBandedImage picture = plain::ImageOf(std::vector(4, plain::RandomPlane(3, 2, {}, 1)));
    MarkPointList background;
    MarkPointList foreground;
    CCmdDelMark command;
};

TEST_F(DeleteMarks, BakesTheStrokesIntoANewImageAndThenIntoTheLentOne) {
    background = {{0, 0}, {1, 0}, kStrokeSeparator, {3, 0}, {100000, 1}};
    foreground = {{1, 0}, {2, 1}, kStrokeSeparator};
    const CommandRun run = Bake(nullptr);
    ASSERT_TRUE(run.IsDone());
    EXPECT_EQ(plain::PlaneOf(run.output, 3).bytes, plain::PlaneOf(picture, 3).bytes);
    EXPECT_TRUE(background.empty() && foreground.empty());
    const std::unique_ptr<CBandedImage> marks = command.TakeNewMarkImage();
    ASSERT_TRUE(marks);
    EXPECT_EQ(BoundMarks(), marks.get());
    EXPECT_EQ(plain::PlaneOf(*marks).bytes, (std::vector<uint8_t>{0, 255, 128, 128, 128, 255}));
    EXPECT_EQ(marks->Row(0)[3], 0) << "the row's padding";

    background = {{2, 1}};
    ASSERT_TRUE(Bake(marks.get()).IsDone());
    EXPECT_FALSE(command.TakeNewMarkImage());
    EXPECT_EQ(plain::PlaneOf(*marks).bytes, (std::vector<uint8_t>{0, 255, 128, 128, 128, 0}));
}

TEST_F(DeleteMarks, MakesNoImageWithoutStrokes) {
    EXPECT_TRUE(RunCommand(command, picture).IsDone());
    EXPECT_TRUE(Bake(nullptr).IsDone());
    EXPECT_EQ(BoundMarks(), nullptr);
    EXPECT_EQ(command.DeclaredTool(), EToolCommand::Eraser);
}

TEST_F(DeleteMarks, ARowOutsideTheImageFailsTheRunAndKeepsTheStrokes) {
    foreground = {{0, 0}, {0, 2}};
    EXPECT_EQ(Bake(nullptr).code, ToCode(ECoreError::BadArgument));
    EXPECT_EQ(foreground.size(), 2U);
    EXPECT_EQ(BoundMarks(), nullptr);
}

} // namespace
