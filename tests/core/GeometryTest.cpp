#include "core/Geometry.h"

#include <gtest/gtest.h>

#include <numbers>

#include "core/GeometryTransform.h"

namespace {

#define EXPECT_RECT(rect, ...) EXPECT_EQ(RectD::From(rect), (RectD{__VA_ARGS__}))

TEST(Geometry, RoundsRectangles) {
    EXPECT_RECT((RectD{-1e-9, 0, 10 + 1e-9, 1}.ToRect()), 0, 0, 10, 1);
    EXPECT_RECT((RectD{-0.5, 0.5, 1.5, 1.5}.ToRect()), -1, 0, 2, 2);
    EXPECT_RECT(SubRect({10, 20, 15, 30}, {0.1, 0.2, 0.5, 1}), 11, 22, 13, 30);

    RECT rect{-3, 1, 3, 5};
    ScaleRect(rect, 0.5);
    EXPECT_RECT(rect, -2, 1, 2, 3);
    MulDivRect(rect, 3, 4);
    EXPECT_RECT(rect, -2, 1, 2, 2);
}

TEST(Geometry, OnlyDoubleRectanglesIntersectWhereTheyTouch) {
    const RECT left{0, 0, 1, 1};
    const RECT right{1, 0, 2, 1};
    RECT common{};
    EXPECT_TRUE(IntersectRects(&common, nullptr, &right));
    EXPECT_RECT(common, 1, 0, 2, 1);
    EXPECT_FALSE(IntersectRects(&common, &left, &right));
    EXPECT_RECT(common, 0, 0, 0, 0);

    RectD line = RectD::From(right);
    EXPECT_TRUE(IntersectRectWithRectD(&line, &left, &line));
    EXPECT_EQ(line, (RectD{1, 0, 1, 1}));
    EXPECT_EQ(line.Dimension(), 1);
    line.Offset(0.5, 0);
    EXPECT_FALSE(IntersectRectWithRectD(nullptr, &left, &line));
}

TEST(Geometry, VectorsNeedALength) {
    PointD out;
    EXPECT_TRUE(NormalBetween(out, 10, {1, 1}, {4, 5}));
    EXPECT_FALSE(VectorBetween(out, 10, {1, 1}, {1, 1 + 1e-9}));
    EXPECT_TRUE(PointsEqual(out, {-8, 6}));
    EXPECT_TRUE(IsStraightAngle({0, 0}, {1, 2}, {3, 6}));
    EXPECT_TRUE(IsStraightAngle({1, 2}, {1, 2}, {7, 0}));
    EXPECT_FALSE(IsStraightAngle({0, 0}, {3, 6}, {1, 2}));
}

TEST(Geometry, StepsAddedToAMatrixFollowEachOther) {
    Matrix3x3 matrix;
    PreTranslate(&matrix, 1, 2);
    EXPECT_TRUE(IsTranslation(&matrix));
    PreScale(&matrix, 2, 3);
    EXPECT_FALSE(IsTranslation(&matrix));
    PreRotate(&matrix, std::numbers::pi / 2);
    EXPECT_RECT(TransformRectBounds(&matrix, {0, 0, 1, 1}).ToRect(), -9, 2, -6, 4);
}

TEST(Geometry, InvertsAProjectionInPlace) {
    const Matrix3x3 projection{{{{2, 1, 3}, {-1, 4, 5}, {0.5, 0.25, 2}}}};
    PointD point{2, 4};
    TransformPoints(&projection, {&point, 1});
    EXPECT_TRUE(PointsEqual(point, {2.75, 4.75}));

    Matrix3x3 matrix = projection;
    ASSERT_TRUE(InvertMatrix(&matrix, &matrix));
    MultiplyInPlace(&matrix, &projection);
    EXPECT_EQ(NullIfIdentity(&matrix), nullptr);
    PreScale(&matrix, 0, 1);
    EXPECT_FALSE(InvertMatrix(&matrix, &matrix));
}

TEST(Geometry, ACachedTransformIsExactUntilItScales) {
    CachedTransform transform;
    transform.Translate(0.1, 0);
    transform.Translate(0, 0.3);
    RectD rect{0, 0, 1, 1};
    transform.TransformRect(rect);
    EXPECT_EQ(rect, (RectD{0.1, 0.3, 1.1, 1.3}));

    transform.SetIdentity();
    transform.Translate(5, 0);
    transform.Scale(2, 1.0 / 3);
    transform.Translate(-10, -20);
    rect = {10, 20, 60, 21};
    transform.TransformRect(rect);
    EXPECT_EQ(rect, (RectD{5, 0, 105, double{1.0f / 3}}));
}

} // namespace
