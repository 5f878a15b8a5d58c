#include "model/geometry/TangentPoints.h"
#include "model/shape/ArcBeziers.h"
#include "model/shape/KV_Path.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;

std::unique_ptr<TKV_Path> newShape()
{
    return std::make_unique<TKV_Path>(3, 0xFF00FF00u, 0.8f, TStrokeDash::Dash, -1);
}

TEST(ArcBeziers, PiecesPerQuarterTurnOnTheEllipse)
{
    struct Case {
        double sweep;
        size_t pieces;
        TPointF end;
    };
    // Ellipse about (10, 20) with A = (0, 5) and B = (8, 0): P(t) = (10 + 8 sin t, 20 + 5 cos t).
    const Case cases[] = {
        {2 * pi, 4, {10, 25}},
        {3.0, 2, {float(10 + 8 * std::sin(3.0)), float(20 + 5 * std::cos(3.0))}},
        {-pi / 2, 1, {2, 20}},
        {pi / 2, 1, {18, 20}},
        // Angles kept as floats lie a little above the exact quarter and half turns.
        {double(float(pi / 2)), 1, {18, 20}},
        {double(float(-pi)), 2, {10, 15}},
        {7.0, 4, {10, 25}}, // more than a turn is one turn
        {0.0, 0, {}},
    };
    for (const Case& c : cases) {
        const auto pieces = createArcBeziers({10, 20}, {10, 25}, {18, 20}, 0, c.sweep, newShape);
        ASSERT_EQ(pieces.size(), c.pieces) << c.sweep;
        if (pieces.empty())
            continue;
        EXPECT_EQ(pieces.front()->StartPt(), (TPointF{10, 25})) << c.sweep;
        EXPECT_NEAR(pieces.back()->EndPt().x, c.end.x, 1e-4) << c.sweep;
        EXPECT_NEAR(pieces.back()->EndPt().y, c.end.y, 1e-4) << c.sweep;
        for (size_t i = 1; i < pieces.size(); ++i)
            EXPECT_EQ(pieces[i]->StartPt(), pieces[i - 1]->EndPt());
        EXPECT_TRUE(pieces.front()->is(TShapeKind::Bezier));
        EXPECT_EQ(pieces.front()->PalletIndex(), 3);
        EXPECT_EQ(pieces.front()->Dash(), TStrokeDash::Dash);
    }
    // A rotation starts the pieces further along.
    const auto turned = createArcBeziers({0, 0}, {0, 5}, {5, 0}, pi / 2, pi / 2, newShape);
    ASSERT_EQ(turned.size(), 1u);
    EXPECT_NEAR(turned.front()->StartPt().x, 5, 1e-5);
    EXPECT_NEAR(turned.front()->StartPt().y, 0, 1e-5);
}

TEST(TangentPoints, FromOutsideOnAndInsideTheCircle)
{
    TKV_Path circle(0, 0xFFFFFFFFu, 1, TStrokeDash::Solid, 1);
    circle.drawEllipsePath({0, 0}, 20, 20);
    TPointF first{-1, -1}, second{-1, -1};

    ASSERT_TRUE(calcTangentPointsToCircle(circle, {30, 0}, first, second));
    // acos(1/3) exactly: 70.53 degrees.
    EXPECT_NEAR(first.x, 10.0 / 3.0, 1e-5);
    EXPECT_NEAR(first.y, -std::sqrt(800.0) / 3.0, 1e-4);
    EXPECT_NEAR(second.x, 10.0 / 3.0, 1e-5);
    EXPECT_NEAR(second.y, std::sqrt(800.0) / 3.0, 1e-4);

    TPointF below1, below2, above1, above2;
    ASSERT_TRUE(calcTangentPointsToCircle(circle, {0, 30}, below1, below2));
    ASSERT_TRUE(calcTangentPointsToCircle(circle, {0, -30}, above1, above2));
    EXPECT_NEAR(below1.x, above1.x, 1e-5);
    EXPECT_NEAR(below1.y, -above1.y, 1e-5);

    ASSERT_TRUE(calcTangentPointsToCircle(circle, {10, 0}, first, second));
    EXPECT_NEAR(first.x, 10, 1e-4);
    EXPECT_NEAR(first.y, 0, 1e-3);
    EXPECT_NEAR(second.y, 0, 1e-3);

    first = second = {7, 7};
    EXPECT_FALSE(calcTangentPointsToCircle(circle, {5, 0}, first, second));
    EXPECT_FALSE(calcTangentPointsToCircle(circle, {0, 0}, first, second));
    EXPECT_EQ(first, (TPointF{7, 7}));
    EXPECT_EQ(second, (TPointF{7, 7}));
}

TEST(TangentPoints, LargeCirclesGetTheirTrueTangentPoints)
{
    // r = 50 seen from 50.25 mm: the tangent point lies 5 mm from the nearest point of the
    // circle, not where a ratio rounded to 0.99 would put it.
    TKV_Path circle(0, 0xFFFFFFFFu, 1, TStrokeDash::Solid, 1);
    circle.drawEllipsePath({0, 0}, 100, 100);
    TPointF first, second;
    const TPointF p{50.25f, 0};
    ASSERT_TRUE(calcTangentPointsToCircle(circle, p, first, second));
    for (const TPointF& t : {first, second}) {
        EXPECT_NEAR(std::hypot(t.x, t.y), 50, 1e-4);
        // The radius to the point is square to the tangent from p.
        const double dot = double(t.x) * (p.x - t.x) + double(t.y) * (p.y - t.y);
        EXPECT_NEAR(dot, 0, 1e-2);
    }
}

} // namespace
