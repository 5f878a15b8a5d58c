/*
 * Checks the outlines that the draw calls leave in a shape and the values they store beside them.
 * Arcs, Bezier curves and ellipses come out as short lines, while a dot keeps its curves. The
 * helpers count elements by kind and measure the pieces between neighbouring points. Drawing again
 * on the same shape replaces its outline, which some tests use to run several cases on one object.
 */
#include "model/shape/KV_Path.h"

#include "common/TestSupport.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

// The returned temporary is built directly in the caller's variable, so no copy or move takes
// place.
TKV_Path newShape()
{
    return TKV_Path(0, 0xFF000000u, 1.0f, TStrokeDash::Solid, 1);
}

int countKind(const TPathData& path, TPathPointKind kind)
{
    const auto& el = path.elements();
    return int(std::count_if(el.begin(), el.end(),
                             [kind](const TPathPoint& e) { return e.Kind == kind; }));
}

// Lengths of the pieces of a flattened path, zero-length pieces left out.
std::vector<double> pieceLengths(const TPathData& path)
{
    std::vector<double> lengths;
    const auto& el = path.elements();
    // Starts at 1 because a piece needs the point before it; an empty path gives no lengths. Kinds
    // are not looked at, so the jump of a move would count as a piece too.
    for (size_t i = 1; i < el.size(); ++i) {
        const double d = std::hypot(double(el[i].Point.x) - el[i - 1].Point.x,
                                    double(el[i].Point.y) - el[i - 1].Point.y);
        if (d > 1e-6)
            lengths.push_back(d);
    }
    return lengths;
}

} // namespace

TEST(ShapeBuilders, ArcIsFlattenedWithASegmentSizeByRadius)
{
    struct Case {
        float radius;
        double pieceSize; // the builder's segment size, never finer than 0.05
    };
    // The divisor is 20, 30 or 50 depending on the radius. The first two quotients, 0.02 and about
    // 0.017, fall below the floor and become 0.05. The radii 4.99 and 5 lie on either side of the
    // jump to 0.3.
    const Case cases[] = {
        {0.4f, 0.05},    // 0.4 / 20 = 0.02
        {0.5f, 0.05},    // 0.5 / 30
        {3.0f, 0.06},    // 3 / 50
        {4.99f, 0.0998}, // 4.99 / 50
        {5.0f, 0.3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.radius);
        const float r = c.radius;
        TKV_Path arc = newShape();
        arc.drawArcPath({1, 1}, {r, r}, {1 + r, 1}, {1, 1 + r}, 90);
        const TPathData& path = arc.Data();
        // The checks below take each element as a point of the outline; the control points of a
        // curve would not lie on the circle.
        ASSERT_EQ(countKind(path, TPathPointKind::CurveTo), 0);
        EXPECT_EQ(path.Points(0).Point, TPointF(1 + r, 1));
        EXPECT_EQ(path.LastPoint(), TPointF(1, 1 + r));
        for (const TPathPoint& e : path.elements())
            EXPECT_NEAR(std::hypot(e.Point.x - 1.0, e.Point.y - 1.0), r, 1e-3 * r);

        const std::vector<double> pieces = pieceLengths(path);
        // Also keeps the average below from dividing by zero.
        ASSERT_GE(pieces.size(), 3u);
        double sum = 0;
        for (const double d : pieces) {
            sum += d;
            EXPECT_LT(d, 1.25 * c.pieceSize);
            EXPECT_GT(d, 0.8 * c.pieceSize);
        }
        // n pieces of the estimated length span n - 1 steps of the curve: a little longer.
        EXPECT_NEAR(sum / double(pieces.size()), c.pieceSize, 0.15 * c.pieceSize);
    }
}

TEST(ShapeBuilders, ArcStoresItsGeometryAndBringsTheSweepIntoRangeByOneStep)
{
    struct Case {
        float sweep, stored;
    };
    // One step of 360 towards zero: -400 becomes -40 and 360 becomes 0, while 359.5 is still in
    // range and stays.
    const Case cases[] = {{360, 0},  {-360, 0},        {-400, -40},
                          {400, 40}, {359.5f, 359.5f}, {-90, -90}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sweep);
        TKV_Path arc = newShape();
        // The ends fit a sweep of 90 only; they stay the same for all rows because just the stored
        // sweep is compared.
        arc.drawArcPath({0, 0}, {10, 10}, {0, -10}, {10, 0}, c.sweep);
        EXPECT_EQ(arc.SweepAngle(), c.stored);
    }

    TKV_Path arc = newShape();
    arc.drawArcPath({2, 3}, {10, 10}, {2, -7}, {12, 3}, 90);
    EXPECT_EQ(arc.ShapeType(), QStringLiteral("ARC"));
    EXPECT_EQ(arc.storedCenter(), TPointF(2, 3));
    EXPECT_EQ(arc.StartPt(), TPointF(2, -7));
    EXPECT_EQ(arc.EndPt(), TPointF(12, 3));
    // For an arc these are the radii as given, not the full extent of the circle; an ellipse or a
    // dot is described by its full size.
    EXPECT_EQ(arc.Width(), 10.0f);
    EXPECT_EQ(arc.Height(), 10.0f);
    // Seen from the centre the start lies at (0, -10), which is an angle of -90 degrees.
    EXPECT_FLOAT_EQ(arc.StartAngle(), -90);
    // The flattened quarter runs from the top clockwise to the right.
    EXPECT_EQ(arc.Data().Points(0).Point, TPointF(2, -7));
    EXPECT_EQ(arc.Data().LastPoint(), TPointF(12, 3));
}

TEST(ShapeBuilders, ShortBezierBecomesOneStraightLine)
{
    // A straight curve with evenly spread control points: its estimated length is exact.
    struct Case {
        float length;
        int lines;
    };
    // The counts fit pieces of about 0.3: a length of 3 gives 10 lines and 0.8 gives 3. At 0.7 the
    // curve is short enough to become a single line.
    const Case cases[] = {{0.7f, 1}, {0.8f, 3}, {3.0f, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        const float l = c.length;
        TKV_Path b = newShape();
        // Control points at the thirds make the position linear in the curve parameter, x = 1 + l
        // * t.
        b.drawBezierPath({1, 1}, {1 + l / 3, 1}, {1 + 2 * l / 3, 1}, {1 + l, 1});
        EXPECT_EQ(b.ShapeType(), QStringLiteral("BEZIER"));
        // The control points are kept although the outline no longer holds a curve.
        EXPECT_EQ(b.BezierCp1(), TPointF(1 + l / 3, 1));
        EXPECT_EQ(b.BezierCp2(), TPointF(1 + 2 * l / 3, 1));
        const TPathData& path = b.Data();
        ASSERT_EQ(path.Count(), 1 + c.lines);
        EXPECT_EQ(countKind(path, TPathPointKind::LineTo), c.lines);
        EXPECT_EQ(path.Points(0).Point, TPointF(1, 1));
        EXPECT_EQ(path.LastPoint(), TPointF(1 + l, 1));
    }
}

TEST(ShapeBuilders, FlattenedEllipseStartsWithALoneMoveToItsCentre)
{
    TKV_Path e = newShape();
    e.drawEllipsePath({10, 20}, 8, 4);
    EXPECT_EQ(e.ShapeType(), QStringLiteral("ELLIPSE"));
    EXPECT_EQ(e.StartPt(), TPointF(10, 20));
    // The end point is the centre plus half the size, (10 + 4, 20 + 2). It is a corner of the box
    // and not a point of the outline.
    EXPECT_EQ(e.EndPt(), TPointF(14, 22));
    const TPathData& path = e.Data();
    ASSERT_GT(path.Count(), 20);
    EXPECT_EQ(path.Points(0).Kind, TPathPointKind::MoveTo);
    EXPECT_EQ(path.Points(0).Point, TPointF(10, 20));
    EXPECT_EQ(path.Points(1).Kind, TPathPointKind::MoveTo);
    EXPECT_EQ(path.Points(1).Point, TPointF(6, 20));
    EXPECT_EQ(countKind(path, TPathPointKind::CurveTo), 0);
    EXPECT_EQ(path.LastPoint(), TPointF(6, 20));
    // Starts at 1 because element 0 is the centre, which does not satisfy the ellipse equation
    // with half axes 4 and 2.
    for (int i = 1; i < path.Count(); ++i) {
        const TPointF p = path.Points(i).Point;
        const double u = (p.x - 10.0) / 4, v = (p.y - 20.0) / 2;
        EXPECT_NEAR(u * u + v * v, 1, 2e-3) << i;
    }

    // Centred on the origin, the lone move is the stray origin move that cleaning removes.
    e.drawEllipsePath({0, 0}, 8, 4);
    EXPECT_EQ(e.Data().Points(0).Kind, TPathPointKind::MoveTo);
    EXPECT_EQ(e.Data().Points(0).Point, TPointF(-4, 0));
    EXPECT_EQ(e.Data().Points(1).Kind, TPathPointKind::LineTo);
}

TEST(ShapeBuilders, DotKeepsItsFourCurves)
{
    TKV_Path d = newShape();
    d.drawDotPath({0, 0}, 1.5f);
    EXPECT_EQ(d.ShapeType(), QStringLiteral("DOT"));
    EXPECT_EQ(d.Width(), 3.0f);
    EXPECT_EQ(d.Height(), 3.0f);
    EXPECT_EQ(d.StartPt(), TPointF(0, 0));
    // Neither flattened nor cleaned: the move to the origin stays even here.
    const TPathData& path = d.Data();
    // Two moves and four curves, each curve stored as three elements: two control points and its
    // end.
    ASSERT_EQ(path.Count(), 14);
    EXPECT_EQ(path.Points(0).Point, TPointF(0, 0));
    EXPECT_EQ(path.Points(1).Kind, TPathPointKind::MoveTo);
    EXPECT_EQ(path.Points(1).Point, TPointF(-1.5f, 0));
    EXPECT_EQ(countKind(path, TPathPointKind::CurveTo), 12);
}

TEST(ShapeBuilders, CleaningRemovesOnlyStrayMovesToTheOriginInFront)
{
    struct Case {
        const char *input, *output;
    };
    // A move to the origin goes only while another move follows it and nothing else came before.
    // "M0,0 L1,1" keeps its move because a line starts there, and "M5,5 M0,0 M1,1" keeps its own
    // because it is not in front.
    const Case cases[] = {
        {"M0,0 M0,0 M5,5 L6,6", "M5,5 L6,6 "}, {"M0,0 M1,1", "M1,1 "},
        {"M1,1 M2,2 L3,3", "M1,1 M2,2 L3,3 "}, {"M0,0 L1,1 M0,0 M2,2", "M0,0 L1,1 M0,0 M2,2 "},
        {"M5,5 M0,0 M1,1", "M5,5 M0,0 M1,1 "}, {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        TKV_Path s = newShape();
        TPathData path;
        ASSERT_TRUE(path.SetData(QString::fromLatin1(c.input)));
        s.setData(path);
        s.cleanPathData();
        EXPECT_EQ(s.Data().Data(), QString::fromLatin1(c.output));
    }
}

TEST(ShapeBuilders, LineParametersTellVerticalAndHorizontalToTheHundredth)
{
    struct Case {
        TPointF st, ep;
        bool vertical, horizontal;
        float a, b;
    };
    // The limit lies between 0.004 and 0.006. A vertical line gets the fixed slope 2^31 and an
    // intercept of 0, a horizontal one slope 0 and the y of its start. The last row gives slope (5
    // - 1) / (3 - 1) = 2 and intercept 1 - 2 * 1 = -1.
    const Case cases[] = {
        {{0, 0}, {0.004f, 10}, true, false, 2147483648.0f, 0},
        {{0, 0}, {10, 0.004f}, false, true, 0, 0},
        {{1, 2}, {11, 2.004f}, false, true, 0, 2},
        {{1, 2}, {1.006f, 12}, false, false, 10 / 0.006f, 2 - 10 / 0.006f},
        {{0, 0}, {10, 0.006f}, false, false, 0.0006f, 0},
        // A line shorter than 0.005 mm in x counts as vertical even when it is horizontal.
        {{0, 0}, {0.004f, 0}, true, false, 2147483648.0f, 0},
        {{1, 1}, {3, 5}, false, false, 2, -1},
    };
    // One shape for all rows: every rebuild sets both flags afresh.
    TKV_Path line = newShape();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.st.x << "," << c.st.y << " " << c.ep.x << "," << c.ep.y);
        line.drawLinePath(c.st, c.ep);
        EXPECT_EQ(line.IsVerticalLine(), c.vertical);
        EXPECT_EQ(line.IsHorizontalLine(), c.horizontal);
        // The tolerance is relative, so where the expected slope is 0 the result must be exactly
        // 0.
        EXPECT_NEAR(line.Line_param_a(), c.a, std::fabs(c.a) * 1e-3);
        EXPECT_NEAR(line.Line_param_b(), c.b, std::fabs(c.b) * 1e-3 + 1e-6);
    }
    // Only the last row's line is left in the outline.
    EXPECT_EQ(line.Data().Data(), QStringLiteral("M1,1 L3,5 "));
}
