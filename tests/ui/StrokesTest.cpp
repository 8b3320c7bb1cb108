#include "ui/views/Strokes.h"

#include <gtest/gtest.h>

TEST(Strokes, AFastMoveAddsEveryPixelOfTheLineOnce) {
    MarkPointList list;
    for (const MarkPoint point : {MarkPoint{10, 10}, {10, 10}, {11, 14}, {8, 13}})
        ExtendStroke(list, point);
    EndStroke(list);
    EndStroke(list);
    ExtendStroke(list, {0, 0});

    EXPECT_EQ(
        list,
        (MarkPointList{
            {10, 10}, {10, 11}, {11, 12}, {11, 13}, {11, 14}, {10, 14}, {9, 13}, {8, 13}, kStrokeSeparator, {0, 0}}));
}

TEST(Strokes, ErasingCutsAStrokeAndCompactingLeavesOneSeparatorPerCut) {
    MarkPointList list;
    ExtendStroke(list, {0, 0});
    ExtendStroke(list, {9, 0});
    EndStroke(list);

    EraseMarksWithin(list, {0, 0}, 1);
    EraseMarksWithin(list, {6, 4}, 5); // reaches exactly (3, 0) and (9, 0)
    CompactStrokes(list);

    EXPECT_EQ(list, (MarkPointList{{2, 0}, kStrokeSeparator}));
}
