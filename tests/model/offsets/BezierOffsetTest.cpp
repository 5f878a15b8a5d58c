#include "model/offsets/BezierOffset.h"

#include "common/TestSupport.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

TPointF pointAt(const TBezierPoints& b, double t)
{
    const double s = 1 - t;
    const double k0 = s * s * s, k1 = 3 * s * s * t, k2 = 3 * s * t * t, k3 = t * t * t;
    return {float(k0 * b[0].x + k1 * b[1].x + k2 * b[2].x + k3 * b[3].x),
            float(k0 * b[0].y + k1 * b[1].y + k2 * b[2].y + k3 * b[3].y)};
}

// Distance from p to the curve, by dense sampling.
double distanceToCurve(const TBezierPoints& b, TPointF p)
{
    double best = 1e30;
    for (int i = 0; i <= 4000; ++i) {
        const TPointF q = pointAt(b, i / 4000.0);
        best = std::min(best, std::hypot(double(q.x) - p.x, double(q.y) - p.y));
    }
    return best;
}

void expectNear(TPointF actual, TPointF expected, double tolerance = 1e-4)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

void expectCurve(const TBezierPoints& actual, const TBezierPoints& expected)
{
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(testing::Message() << "point " << i);
        expectNear(actual[i], expected[i]);
    }
}

} // namespace

TEST(BezierOffset, LinesAndTheirCrossings)
{
    const TLine vertical = calcLine({2, 5}, {2, -1});
    EXPECT_EQ(vertical.Linetype, TLinetype::Vertical);
    EXPECT_EQ(vertical.x, 2.0f);
    EXPECT_EQ(calcLine({3, 3}, {3, 3}).Linetype, TLinetype::Vertical);

    const TLine sloped = calcLine({1, 1}, {3, 5});
    EXPECT_EQ(sloped.Linetype, TLinetype::Normal);
    EXPECT_EQ(sloped.a, 2.0f);
    EXPECT_EQ(sloped.b, -1.0f);

    const TLine horizontal = calcLine({0, 4}, {9, 4});
    const TLine horizontal2 = calcLine({0, 7}, {9, 7});
    TPointF pt;
    EXPECT_TRUE(calcLineCrossPoint(vertical, horizontal, pt));
    EXPECT_EQ(pt, TPointF(2, 4));
    EXPECT_TRUE(calcLineCrossPoint(horizontal, vertical, pt));
    EXPECT_EQ(pt, TPointF(2, 4));
    EXPECT_TRUE(calcLineCrossPoint(sloped, horizontal, pt));
    EXPECT_EQ(pt, TPointF(2.5f, 4));
    EXPECT_FALSE(calcLineCrossPoint(horizontal, horizontal2, pt));
    EXPECT_FALSE(calcLineCrossPoint(vertical, calcLine({5, 0}, {5, 1}), pt));
    EXPECT_FALSE(calcLineCrossPoint(sloped, calcLine({0, 0}, {1, 2}), pt));
}

TEST(BezierOffset, TangentComesWithExchangedComponentsAndNormalPointsLeftOfTravel)
{
    const TBezierPoints b = {TPointF(0, 0), TPointF(1, 0), TPointF(2, 1), TPointF(2, 3)};
    EXPECT_EQ(calcBezierTangent(b, 0), TPointF(0, 3)); // (dy, dx) = (0, 3(P1 - P0).x)
    EXPECT_EQ(calcBezierTangent(b, 1), TPointF(6, 0)); // travelling down at the end
    expectNear(calcNormalVector(calcBezierTangent(b, 0), 2), {0, -2}); // right: left is up
    expectNear(calcNormalVector(calcBezierTangent(b, 1), 2), {2, 0});  // down: left is +x
}

TEST(BezierOffset, StraightCurveMovesAsAWhole)
{
    // The middle edge and both end tangents are parallel: no crossing exists, so the inner
    // control points move with their ends.
    const TBezierPoints b = {TPointF(0, 0), TPointF(1, 0), TPointF(2, 0), TPointF(3, 0)};
    expectCurve(offsetBezier(b, 1),
                {TPointF(0, -1), TPointF(1, -1), TPointF(2, -1), TPointF(3, -1)});
    expectCurve(offsetBezier(b, -2), {TPointF(0, 2), TPointF(1, 2), TPointF(2, 2), TPointF(3, 2)});
}

TEST(BezierOffset, ArcLikeCurveStaysAtTheDistance)
{
    // A quarter circle of radius 10 about the origin, clockwise on screen: left is outward.
    const float k = 0.5522847498f * 10;
    const TBezierPoints arc = {TPointF(10, 0), TPointF(10, k), TPointF(k, 10), TPointF(0, 10)};
    for (const float d : {1.0f, -1.0f, 2.5f}) {
        SCOPED_TRACE(d);
        const TBezierPoints off = offsetBezier(arc, d);
        // The ends are exact; the control-polygon construction leaves the middle of a quarter
        // circle about 7 % of the distance short.
        for (const double t : {0.0, 0.5, 1.0}) {
            const double tolerance = t == 0.5 ? 0.08 * std::fabs(d) : 1e-4;
            const TPointF p = pointAt(off, t);
            EXPECT_NEAR(distanceToCurve(arc, p), std::fabs(d), tolerance) << "t = " << t;
            EXPECT_NEAR(std::hypot(p.x, p.y), 10 + d, tolerance) << "t = " << t;
        }
    }

    // Distance 0 gives the curve back.
    expectCurve(offsetBezier(arc, 0), arc);
}

TEST(BezierOffset, VerticalMiddleEdgeMovesToTheLeftOfItsDirection)
{
    struct Case {
        const char* what;
        TBezierPoints curve, offset;
    };
    const Case cases[] = {
        // Right, up, right: left of an upward edge is -x.
        {"upward",
         {TPointF(0, 10), TPointF(5, 10), TPointF(5, 0), TPointF(10, 0)},
         {TPointF(0, 9), TPointF(4, 9), TPointF(4, -1), TPointF(10, -1)}},
        // Right, down, right: left of a downward edge is +x.
        {"downward",
         {TPointF(0, 0), TPointF(5, 0), TPointF(5, 10), TPointF(10, 10)},
         {TPointF(0, -1), TPointF(6, -1), TPointF(6, 9), TPointF(10, 9)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        expectCurve(offsetBezier(c.curve, 1), c.offset);
    }
}

TEST(BezierOffset, ControlPointOnItsEndUsesTheNextControlPointsDirection)
{
    const float r = float(1 / std::sqrt(2.0));
    // P1 on P0: the curve leaves towards P2, down and to the right; left of that is up-right.
    const TBezierPoints atStart = {TPointF(0, 0), TPointF(0, 0), TPointF(5, 5), TPointF(10, 0)};
    EXPECT_EQ(calcBezierTangent(atStart, 0), TPointF(5, 5));
    const TBezierPoints a = offsetBezier(atStart, 1);
    expectNear(a[0], {r, -r});
    expectNear(a[1], a[0]);
    EXPECT_NEAR(distanceToCurve(atStart, pointAt(a, 0.5)), 1, 0.1);

    // P2 on P3: the curve arrives from P1, down and to the right; left of that is up-right.
    const TBezierPoints atEnd = {TPointF(0, 0), TPointF(5, -5), TPointF(10, 0), TPointF(10, 0)};
    EXPECT_EQ(calcBezierTangent(atEnd, 1), TPointF(5, 5));
    const TBezierPoints b = offsetBezier(atEnd, 1);
    expectNear(b[3], {10 + r, -r});
    expectNear(b[2], b[3]);
    for (const TPointF& p : b)
        EXPECT_TRUE(p.isFinite());
}

TEST(BezierOffset, SharedInnerControlPointGoesWhereTheMovedTangentsMeet)
{
    // A symmetric curve stays symmetric: both inner points meet above the apex.
    const TBezierPoints b = {TPointF(0, 0), TPointF(5, 5), TPointF(5, 5), TPointF(10, 0)};
    const TBezierPoints off = offsetBezier(b, 1);
    const float r = float(1 / std::sqrt(2.0));
    expectNear(off[0], {r, -r});
    expectNear(off[3], {10 - r, -r});
    expectNear(off[1], {5, float(5 - std::sqrt(2.0))});
    expectNear(off[2], off[1]);
}
