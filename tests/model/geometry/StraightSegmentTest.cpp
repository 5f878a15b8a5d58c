#include "model/geometry/StraightSegment.h"

#include "model/shape/KV_Path.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>

namespace {

std::unique_ptr<TKV_Path> line(const TPointF& a, const TPointF& b)
{
    auto shape = std::make_unique<TKV_Path>(1, 0xFFFFFFFF, 1.0f, TStrokeDash::Solid, 1);
    shape->drawLinePath(a, b);
    return shape;
}

} // namespace

TEST(StraightSegment, PointInSpanIncludesEdgesToTheHundredth)
{
    EXPECT_TRUE(isPointInSpan({0, 0}, {10, 5}, {10, 5}));
    EXPECT_TRUE(isPointInSpan({10, 5}, {0, 0}, {3, 2}));
    // A horizontal piece has a span of no height: points on it count.
    EXPECT_TRUE(isPointInSpan({0, 0}, {10, 0}, {4, 0.004f}));
    EXPECT_FALSE(isPointInSpan({0, 0}, {10, 0}, {4, 0.006f}));
    EXPECT_FALSE(isPointInSpan({0, 0}, {10, 5}, {10.01f, 2}));
}

TEST(StraightSegment, FindsThePieceUnderThePointWithItsOwnDirection)
{
    const auto forward = line({0, 0}, {10, 0});
    const auto down = line({10, 10}, {10, 0});
    const std::vector<const TKV_Path*> shapes{forward.get(), down.get()};
    struct Case {
        TPointF pt;
        const TKV_Path* shape;
        TPointF dir;
    };
    const Case cases[] = {
        {{4, 0}, forward.get(), {1, 0}},
        {{10, 6}, down.get(), {0, -1}},
        // The shared corner: both pieces have the same sum; the earlier shape wins.
        {{10, 0}, forward.get(), {1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pt.x << ", " << c.pt.y);
        const TKV_Path* shape = nullptr;
        TPointF dir;
        ASSERT_TRUE(findNearestStraightSegment(shapes, c.pt, shape, dir));
        EXPECT_EQ(shape, c.shape);
        EXPECT_FLOAT_EQ(dir.x, c.dir.x);
        EXPECT_FLOAT_EQ(dir.y, c.dir.y);
    }
}

TEST(StraightSegment, NothingFoundLeavesTheOutputsAlone)
{
    const auto piece = line({0, 0}, {10, 0});
    const auto point = line({5, 5}, {5, 5});
    const std::vector<const TKV_Path*> shapes{piece.get(), point.get()};
    const TKV_Path* shape = piece.get();
    TPointF dir(7, 7);
    // Beyond the end, beside the span, and on a piece of no length.
    for (const TPointF pt : {TPointF(11, 0), TPointF(5, 1), TPointF(5, 5)}) {
        EXPECT_FALSE(findNearestStraightSegment(shapes, pt, shape, dir));
        EXPECT_EQ(shape, piece.get());
        EXPECT_EQ(dir, TPointF(7, 7));
    }
    EXPECT_FALSE(findNearestStraightSegment({}, {1, 0}, shape, dir));
}

TEST(StraightSegment, AFlattenedCircleGivesItsTangent)
{
    auto circle = std::make_unique<TKV_Path>(1, 0xFFFFFFFF, 1.0f, TStrokeDash::Solid, 1);
    circle->drawEllipsePath({0, 0}, 40, 40);
    const TKV_Path* shape = nullptr;
    TPointF dir;
    // The rightmost point of the circle, where two pieces of about 7 mm meet: nearly vertical.
    ASSERT_TRUE(findNearestStraightSegment({circle.get()}, {20, 0}, shape, dir));
    EXPECT_EQ(shape, circle.get());
    EXPECT_GT(std::fabs(dir.y), 0.98f);
}
