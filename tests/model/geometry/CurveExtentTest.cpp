/*
 * Bounding boxes of curves and paths are compared with boxes known in advance or found by
 * brute-force sampling. The first test checks cubicBezierExtent on single cubics; the second
 * parses path text into TPathData and checks drawnExtentOf, using the sampler again where the path
 * has a curve. Both go through expectBox, so they share one tolerance.
 */
#include "model/geometry/CurveExtent.h"

#include <gtest/gtest.h>

namespace {

// The box of the curve found by sampling it densely.
TRectF sampledCubic(TPointF p0, TPointF p1, TPointF p2, TPointF p3)
{
    // Starting from p0 covers t = 0, so the loop can begin at 1; its last step has t = 1 and u =
    // 0, which yields p3 exactly.
    TRectF box(p0, p0);
    // A turning point is at most half a step, 5e-6, from a sample. The curve is flat there, so the
    // box falls short by only about 1e-9 for curves of this size, far below the 1e-5 allowed in
    // expectBox.
    constexpr int steps = 100000;
    for (int i = 1; i <= steps; ++i) {
        const double t = double(i) / steps, u = 1 - t;
        const auto at = [&](double c0, double c1, double c2, double c3) {
            return float(u * u * u * c0 + 3 * u * u * t * c1 + 3 * u * t * t * c2 + t * t * t * c3);
        };
        box = box.united(TPointF(at(p0.x, p1.x, p2.x, p3.x), at(p0.y, p1.y, p2.y, p3.y)));
    }
    return box;
}

void expectBox(const TRectF& actual, const TRectF& expected)
{
    EXPECT_NEAR(actual.Left, expected.Left, 1e-5);
    EXPECT_NEAR(actual.Top, expected.Top, 1e-5);
    EXPECT_NEAR(actual.Right, expected.Right, 1e-5);
    EXPECT_NEAR(actual.Bottom, expected.Bottom, 1e-5);
}

// In the first case y runs through 0, 5, 5, 0 and peaks at t = 0.5 with 3/8 * 5 + 3/8 * 5 = 3.75,
// so a box around the control points would be too tall. Where the cubic term vanishes, as with y =
// 0, 6, 6, 0, the derivative is linear and a plain quadratic formula would divide by zero.
TEST(CurveExtent, ACubicReachesAsFarAsItsTurningPointsNotItsControlPoints)
{
    struct TCase {
        const char* name;
        TPointF p0, p1, p2, p3;
    };
    const TCase cases[] = {
        {"bulging past both ends", {0, 0}, {-5, 5}, {15, 5}, {10, 0}},
        {"control points crossed over", {0, 0}, {20, 10}, {-10, 10}, {10, 0}},
        {"one turning point only (no cubic term)", {0, 0}, {0, 6}, {4, 6}, {6, 0}},
        {"an S with turning points on both sides", {0, 0}, {10, -8}, {-4, 8}, {6, 0}},
        {"evenly spaced: a straight line", {0, 0}, {1, 2}, {2, 4}, {3, 6}},
        {"control points on the ends", {1, 1}, {1, 1}, {4, 5}, {4, 5}},
        {"all one point", {2, 3}, {2, 3}, {2, 3}, {2, 3}},
        {"a tiny curve", {0, 0}, {-0.05f, 0.05f}, {0.15f, 0.05f}, {0.1f, 0}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        expectBox(cubicBezierExtent(c.p0, c.p1, c.p2, c.p3), sampledCubic(c.p0, c.p1, c.p2, c.p3));
    }
}

TEST(CurveExtent, APathIsMeasuredByWhatItDraws)
{
    struct TCase {
        const char* path;
        // Holds nullopt for a path that draws nothing, which differs from the zero-size box of a
        // line without length.
        std::optional<TRectF> extent;
    };
    const TCase cases[] = {
        {"M0,0 L10,5", TRectF(0, 0, 10, 5)},
        {"M-20,-20 M0,0 L10,5 M30,30", TRectF(0, 0, 10, 5)}, // moves that draw nothing
        {"M0,0 L10,0 M5,-3 Z", TRectF(0, -3, 10, 0)},        // a close draws its figure's start
        {"M0,0 C-5,5 15,5 10,0", sampledCubic({0, 0}, {-5, 5}, {15, 5}, {10, 0})},
        {"M3,3 C3,-3 9,-3 9,3 L9,4",
         sampledCubic({3, 3}, {3, -3}, {9, -3}, {9, 3}).united(TPointF(9, 4))},
        {"M5,5 L5,5", TRectF(5, 5, 5, 5)}, // a line of no length is a point
        {"M5,5", std::nullopt},
        {"", std::nullopt},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.path);
        TPathData data;
        ASSERT_TRUE(data.SetData(QString::fromLatin1(c.path)));
        const std::optional<TRectF> extent = drawnExtentOf(data);
        // Stops on a mismatch, so that below a present extent guarantees a present expected box to
        // dereference.
        ASSERT_EQ(extent.has_value(), c.extent.has_value());
        if (extent)
            expectBox(*extent, *c.extent);
    }
}

} // namespace
