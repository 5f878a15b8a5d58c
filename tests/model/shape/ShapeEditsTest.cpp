/*
 * Checks the edits that change a finished shape in place: splitting an arc, turning an arc into a
 * Bezier curve, reversing and centring. Most arcs start at (r, 0) about the origin, so the
 * expected points can be written down directly or found by rotation. Values needed for comparison
 * are saved before the edit, because the shape itself is overwritten. Where an edit does not
 * apply, the outline text before and after must be equal.
 */
#include "model/geometry/Geometry.h"
#include "model/shape/KV_Path.h"
#include "model/shape/PointExpectations.h"

#include "common/TestSupport.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <numbers>
#include <vector>

namespace {

// The fixed id 42 lets the split test recognise what the pieces take over from their source.
std::unique_ptr<TKV_Path> newEditedShape()
{
    return std::make_unique<TKV_Path>(2, 0xFF000000u, 0.3f, TStrokeDash::Solid, 42);
}

// An arc about the origin of radius r from angle 0 (the point (r, 0)) over `sweep` degrees.
std::unique_ptr<TKV_Path> arcFromRight(float r, float sweep)
{
    auto s = newEditedShape();
    const TPointF start(r, 0);
    // The end is the start turned by the same sweep, so the stored ends and the angle agree. The
    // checks that chain the pieces of a split arc rely on this.
    s->drawArcPath({0, 0}, {r, r}, start, rotatePointAround(start, {0, 0}, sweep), sweep);
    return s;
}

// The outline's points with consecutive repeats dropped.
std::vector<TPointF> distinctPoints(const TPathData& path)
{
    std::vector<TPointF> points;
    for (const TPathPoint& e : path.elements())
        if (points.empty() || e.Point != points.back())
            points.push_back(e.Point);
    return points;
}

} // namespace

TEST(ShapeEdits, SplitArcIntoPiecesOfAtMostAQuarterTurn)
{
    struct Case {
        float sweep;
        size_t pieces; // in the list; the shape itself is one more
        float eachSweep;
    };
    // The total is the sweep divided by 90 and rounded up, with equal shares: 100 degrees give two
    // pieces of 50, and -200 gives three of about -66.67. The list holds one less than the total.
    const Case cases[] = {
        {180, 1, 90}, {270, 2, 90}, {100, 1, 50}, {-200, 2, -200.0f / 3}, {359, 3, 89.75f},
    };
    for (const Case& c : cases) {
        auto arc = arcFromRight(10, c.sweep);
        // Saved first, since the split shortens the arc itself to its last piece.
        const TPointF originalEnd = arc->EndPt();
        const float originalLength = arc->calcTotalLength();

        const auto pieces = arc->splitArc();
        ASSERT_EQ(pieces.size(), c.pieces) << c.sweep;

        // The pieces run in the arc's direction, end to start, and the shape is the last one.
        TPointF expectedStart(10, 0);
        float length = 0;
        for (const auto& piece : pieces) {
            EXPECT_EQ(piece->ShapeType(), shapetype::Arc);
            // The pieces carry the id and GUID of the source, so neither can be used to tell them
            // apart.
            EXPECT_EQ(piece->ID(), 42);
            EXPECT_EQ(piece->GUID(), arc->GUID());
            EXPECT_NEAR(piece->SweepAngle(), c.eachSweep, 1e-4) << c.sweep;
            expectPointNear(piece->StartPt(), expectedStart, 1e-4, "piece start");
            // Each piece's outline is rebuilt for it (the start angle from the start point is
            // a few thousandths off near half a turn).
            expectPointNear(piece->Data().elements().front().Point, piece->StartPt(), 5e-3);
            expectPointNear(piece->Data().LastPoint(), piece->EndPt(), 5e-3);
            // Joining each end to the next start shows that the pieces leave no gap and do not
            // overlap.
            expectedStart = piece->EndPt();
            length += piece->calcTotalLength();
        }
        EXPECT_NEAR(arc->SweepAngle(), c.eachSweep, 1e-4) << c.sweep;
        expectPointNear(arc->StartPt(), expectedStart, 1e-4, "last piece start");
        // A tolerance of 0: the last piece keeps the original end exactly and does not get one
        // computed by rotation.
        expectPointNear(arc->EndPt(), originalEnd, 0, "last piece end");
        expectPointNear(arc->Data().LastPoint(), originalEnd, 5e-3);
        length += arc->calcTotalLength();
        EXPECT_NEAR(length, originalLength, 0.01) << c.sweep;
    }
}

TEST(ShapeEdits, SplitArcLeavesShortArcsAndOtherShapesAlone)
{
    // A sweep of exactly 90 is still within the limit, so there is nothing to split.
    auto quarter = arcFromRight(10, 90);
    const QString before = quarter->Data().Data();
    EXPECT_TRUE(quarter->splitArc().empty());
    EXPECT_EQ(quarter->Data().Data(), before);
    EXPECT_FLOAT_EQ(quarter->SweepAngle(), 90);

    auto line = newEditedShape();
    line->drawLinePath({0, 0}, {1, 0});
    // Gives the line a sweep that would split an arc, to show that the shape type decides.
    line->setSweepAngle(180);
    EXPECT_TRUE(line->splitArc().empty());
    EXPECT_EQ(line->ShapeType(), shapetype::Line);
}

TEST(ShapeEdits, ArcToBezierPutsControlPointsAlongTheTangents)
{
    // The handle length is radius * 4/3 * tan(sweep / 4). A quarter turn has tan(22.5 degrees),
    // about 0.4142; for the half turn below tan(45 degrees) is 1, which leaves 13.3333.
    const double quarterHandle = 10 * 4.0 / 3.0 * std::tan(std::numbers::pi / 8); // 5.5228
    const double halfHandle = 10 * 4.0 / 3.0;
    struct Case {
        float sweep;
        TPointF cp1, cp2;
    };
    // The first handle leaves (10, 0) along y, up or down with the sign of the sweep. The second
    // lies on the tangent at the end, on the side the arc comes from: for 90 degrees the end is
    // (0, 10) and the point is (5.5228, 10).
    const Case cases[] = {
        {90, {10, float(quarterHandle)}, {float(quarterHandle), 10}},
        {-90, {10, float(-quarterHandle)}, {float(quarterHandle), -10}},
        {180, {10, float(halfHandle)}, {-10, float(halfHandle)}},
        {-180, {10, float(-halfHandle)}, {-10, float(-halfHandle)}},
    };
    for (const Case& c : cases) {
        auto arc = arcFromRight(10, c.sweep);
        const TPointF start = arc->StartPt(), end = arc->EndPt();
        arc->convertArcToBezier();
        EXPECT_EQ(arc->ShapeType(), shapetype::Bezier) << c.sweep;
        expectPointNear(arc->StartPt(), start, 0);
        expectPointNear(arc->EndPt(), end, 0);
        expectPointNear(arc->BezierCp1(), c.cp1, 1e-4, "first control point");
        expectPointNear(arc->BezierCp2(), c.cp2, 1e-4, "second control point");
        // The curve's middle lies on the circle.
        const TPointF middle(
            bezierValue(end.x, arc->BezierCp2().x, arc->BezierCp1().x, start.x, 0.5f),
            bezierValue(end.y, arc->BezierCp2().y, arc->BezierCp1().y, start.y, 0.5f));
        // At 0.5 the four points weigh 1/8, 3/8, 3/8 and 1/8, so passing them from end to start
        // changes nothing. For the half turn this gives x = 0 and y = 0.75 * 13.3333 = 10.
        EXPECT_NEAR(middle.length(), 10, 0.01) << c.sweep;
    }
    EXPECT_NEAR(quarterHandle, 5.5228, 1e-4);
}

TEST(ShapeEdits, ArcToBezierOfAnArcAtAnAngle)
{
    // 60 degrees starting at 200 degrees: the handles point from each end towards the other.
    auto arc = newEditedShape();
    const TPointF center(5, 5);
    const TPointF start = rotatePointAround({15, 5}, center, 200);
    const TPointF end = rotatePointAround(start, center, 60);
    arc->drawArcPath(center, {10, 10}, start, end, 60);
    arc->convertArcToBezier();
    // Here tan(60 / 4 degrees) is about 0.2679, which makes the handle about 3.573 long.
    const double handle = 10 * 4.0 / 3.0 * std::tan(60.0 * std::numbers::pi / 180 / 4);
    // The radius direction turned by 90 degrees is the tangent along the sweep; at the end -90
    // gives the tangent that points back along the arc.
    const TPointF startDirection = rotateUnitVector(calcUnitVector(center, start), 90);
    const TPointF endDirection = rotateUnitVector(calcUnitVector(center, end), -90);
    expectPointNear(arc->BezierCp1(), start + startDirection * float(handle), 1e-4);
    expectPointNear(arc->BezierCp2(), end + endDirection * float(handle), 1e-4);
}

TEST(ShapeEdits, ArcToBezierLeavesArcsBeyondAHalfTurn)
{
    // 200 degrees is past the half turn, the largest sweep converted above.
    auto arc = arcFromRight(10, 200);
    const QString before = arc->Data().Data();
    arc->convertArcToBezier();
    EXPECT_EQ(arc->ShapeType(), shapetype::Arc);
    EXPECT_EQ(arc->Data().Data(), before);
}

TEST(ShapeEdits, ReverseLine)
{
    auto line = newEditedShape();
    line->drawLinePath({0, 0}, {10, 5});
    const float a = line->Line_param_a(), b = line->Line_param_b();
    line->reversePath();
    EXPECT_EQ(line->Data().Data(), QStringLiteral("M10,5 L0,0 "));
    EXPECT_TRUE(line->StartPt().isExactly({10, 5}));
    EXPECT_TRUE(line->EndPt().isExactly({0, 0}));
    // The same line runs through both ends in either direction, so slope 0.5 and intercept 0 stay.
    EXPECT_EQ(line->Line_param_a(), a);
    EXPECT_EQ(line->Line_param_b(), b);
    // (10, 5) is now the start, so walking forwards from it covers the whole line.
    EXPECT_FLOAT_EQ(line->calcLengthFromAPoint({10, 5}, 1), line->calcTotalLength());
}

TEST(ShapeEdits, ReverseTwiceRestores)
{
    auto bezier = newEditedShape();
    bezier->drawBezierPath({0, 0}, {0, 10}, {20, 10}, {20, 0});
    auto arc = arcFromRight(10, -120);
    for (TKV_Path* s : {bezier.get(), arc.get()}) {
        const TPointF start = s->StartPt(), end = s->EndPt();
        const TPointF cp1 = s->BezierCp1(), cp2 = s->BezierCp2();
        const float sweep = s->SweepAngle(), startAngle = s->StartAngle();
        // Repeated points are dropped here because the outline that comes back from two reversals
        // has none.
        const std::vector<TPointF> points = distinctPoints(s->Data());

        s->reversePath();
        EXPECT_TRUE(s->StartPt().isExactly(end));
        EXPECT_TRUE(s->BezierCp1().isExactly(cp2));
        // Only the sweep changes sign. The stored start angle is left as it was, so after one
        // reversal it still belongs to the original start.
        EXPECT_EQ(s->SweepAngle(), -sweep);
        EXPECT_EQ(s->StartAngle(), startAngle);
        EXPECT_TRUE(s->Data().elements().front().Point.isExactly(end));

        s->reversePath();
        EXPECT_TRUE(s->StartPt().isExactly(start));
        EXPECT_TRUE(s->EndPt().isExactly(end));
        EXPECT_TRUE(s->BezierCp1().isExactly(cp1));
        EXPECT_TRUE(s->BezierCp2().isExactly(cp2));
        EXPECT_EQ(s->SweepAngle(), sweep);
        const auto& elements = s->Data().elements();
        ASSERT_EQ(elements.size(), points.size());
        for (size_t i = 0; i < points.size(); ++i)
            EXPECT_TRUE(elements[i].Point.isExactly(points[i])) << i;
    }
}

TEST(ShapeEdits, ReverseKeepsOutlinesItCannotReverse)
{
    // A free path is not reversed, and neither is an outline that is more than one polyline:
    // it stays whole rather than being cut at its first curve or figure.
    const QString texts[] = {QStringLiteral("M0,0 L5,0 L5,5 "),
                             QStringLiteral("M0,0 C0,10 20,10 20,0 "),
                             QStringLiteral("M0,0 L5,0 M7,0 L9,0 ")};
    // Paired with the texts by index. The first is refused for its type, the second for its curve
    // and the third for its second figure.
    const QString types[] = {shapetype::Other, shapetype::Bezier, shapetype::Line};
    for (int i = 0; i < 3; ++i) {
        auto s = newEditedShape();
        TPathData path;
        ASSERT_TRUE(path.SetData(texts[i]));
        s->setData(path);
        s->setShapeType(types[i]);
        // The two ends differ, so an exchange of them would be noticed even if the outline stayed
        // the same.
        s->setStartPt({0, 0});
        s->setEndPt({20, 0});
        s->reversePath();
        EXPECT_EQ(s->Data().Data(), texts[i]);
        EXPECT_TRUE(s->StartPt().isExactly({0, 0})) << texts[i].toStdString();
    }
}

TEST(ShapeEdits, CalcCenterMovesTheOutlineAndItsBox)
{
    auto s = newEditedShape();
    TPathData path;
    ASSERT_TRUE(path.SetData(QStringLiteral("M10,20 L30,20 L30,60 Z")));
    s->setData(path);
    // Measured before the move, so the checks afterwards would notice a box or segments remembered
    // from the old outline.
    EXPECT_EQ(s->getBoundary(false), TRectF(10, 20, 30, 60));
    // 20 + 40: the closing side is not counted.
    EXPECT_FLOAT_EQ(s->calcTotalLength(), 60);

    // The box runs from (10, 20) to (30, 60), so its middle (20, 40) is taken off each point. The
    // returned point is the new centre, not the old one.
    const TPointF result = s->calcCenter();
    EXPECT_TRUE(result.isExactly({0, 0}));
    EXPECT_EQ(s->Data().Data(), QStringLiteral("M-10,-20 L10,-20 L10,20 Z "));
    EXPECT_EQ(s->getBoundary(false), TRectF(-10, -20, 10, 20));
    EXPECT_TRUE(s->isOnPath({0, -20}));
}
