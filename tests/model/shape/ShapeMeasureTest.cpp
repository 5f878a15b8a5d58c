/*
 * Checks the questions a shape answers about its outline: segments, lengths, nearness of a point,
 * crossings, boxes, equality with another shape and the nearest point of a curve. The builders
 * make a real line through the draw call, or put a polyline or path text under a chosen type tag,
 * so that behaviour tied to a type can be tried on simple points. Most tests run a table of cases
 * through one call. Output arguments often start with a marker value, which shows whether the call
 * wrote to them.
 */
#include "model/geometry/PerpendicularFoot.h"
#include "model/shape/KV_Path.h"
#include "model/shape/PointExpectations.h"

#include "common/TestSupport.h"

#include <cmath>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <numbers>

namespace {

// Has no outline until something is drawn or set, so some tests use it directly as the empty
// shape.
std::unique_ptr<TKV_Path> newMeasuredShape()
{
    return std::make_unique<TKV_Path>(0, 0xFF000000u, 0.3f, TStrokeDash::Solid, 1);
}

std::unique_ptr<TKV_Path> line(TPointF a, TPointF b)
{
    auto s = newMeasuredShape();
    s->drawLinePath(a, b);
    return s;
}

// An open polyline (or closed with a last line back to the start) of the given type.
std::unique_ptr<TKV_Path> polyline(std::initializer_list<TPointF> points,
                                   const QString& type = shapetype::Other)
{
    TPathData path;
    bool first = true;
    for (const TPointF& p : points) {
        // A path has to open with a move; the later points continue it with lines.
        if (first)
            path.MoveTo(p);
        else
            path.LineTo(p);
        first = false;
    }
    auto s = newMeasuredShape();
    s->setShapeType(type);
    s->setData(path);
    return s;
}

std::unique_ptr<TKV_Path> fromText(const QString& text, const QString& type = shapetype::Other)
{
    TPathData path;
    // EXPECT rather than ASSERT, because an ASSERT can only be used in a function that returns
    // void.
    EXPECT_TRUE(path.SetData(text)) << text.toStdString();
    auto s = newMeasuredShape();
    s->setShapeType(type);
    s->setData(path);
    return s;
}

// An ELLIPSE-tagged closed outline of ten segments of lengths 1 2 3 4 5 4 3 2 1 5 (total 30).
std::unique_ptr<TKV_Path> tenSegmentEllipse()
{
    // Four segments out along y = 0, one up, four back along y = 5 and one down to the start.
    return polyline(
        {{0, 0}, {1, 0}, {3, 0}, {6, 0}, {10, 0}, {10, 5}, {6, 5}, {3, 5}, {1, 5}, {0, 5}, {0, 0}},
        shapetype::Ellipse);
}

} // namespace

TEST(ShapeMeasure, LineHasOneSegmentForwardsAndBackwards)
{
    auto s = line({0, 0}, {10, 0});
    const auto forward = s->getIntervals(false);
    ASSERT_EQ(forward.size(), 1u);
    // The rectangle serves as a pair of points, from and to. Backwards the two are exchanged, so
    // its left side may lie to the right of its right side.
    EXPECT_EQ(forward[0], TRectF(0, 0, 10, 0));
    const auto backward = s->getIntervals(true);
    ASSERT_EQ(backward.size(), 1u);
    EXPECT_EQ(backward[0], TRectF(10, 0, 0, 0));
    EXPECT_FLOAT_EQ(s->calcTotalLength(), 10.0f);
}

TEST(ShapeMeasure, SegmentsSkipMovesAndClosesAndFollowOutlineChanges)
{
    // Lengths 5 and 2 make up the 7 below. Neither the closing side back to the origin nor the
    // jump to (10, 0) is a segment.
    auto s = fromText(QStringLiteral("M0,0 L3,4 Z M10,0 L10,2"));
    const auto segments = s->getIntervals(false);
    ASSERT_EQ(segments.size(), 2u);
    EXPECT_EQ(segments[1], TRectF(10, 0, 10, 2));
    EXPECT_FLOAT_EQ(s->calcTotalLength(), 7.0f);

    // The cached segments must not outlive the outline they came from.
    s->drawLinePath({0, 0}, {0, 20});
    EXPECT_FLOAT_EQ(s->calcTotalLength(), 20.0f);
    // Editing the outline in place has to renew the segments just as drawing a new one does.
    s->editData().Translate(0, 5);
    EXPECT_EQ(s->getIntervals(false).front(), TRectF(0, 5, 0, 25));
}

TEST(ShapeMeasure, CurvedOutlinesAreMeasuredOnACopy)
{
    auto dot = newMeasuredShape();
    // A dot keeps its curves, so it has to be flattened before it can be measured. The unchanged
    // text below shows that this does not touch the shape's own outline.
    dot->drawDotPath({0, 0}, 5);
    const QString before = dot->Data().Data();
    // The lines cut the corners of the curve a little, hence the tolerance.
    EXPECT_NEAR(dot->calcTotalLength(), 2 * std::numbers::pi * 5, 0.05);
    EXPECT_EQ(dot->Data().Data(), before);
}

TEST(ShapeMeasure, IsOnPathNearALine)
{
    auto s = line({0, 0}, {10, 0});
    struct Case {
        TPointF p;
        bool expected;
    };
    // Beside the line the limit is 0.1 and is itself excluded. Past an end far less is allowed:
    // 0.02 is already too far, while 0.004 still counts, even when the point is also 0.05 to the
    // side.
    const Case cases[] = {
        {{5, 0.09f}, true},   {{5, -0.09f}, true},      {{5, 0.1f}, false}, {{10.02f, 0}, false},
        {{-0.02f, 0}, false}, {{10.004f, 0.05f}, true}, {{0, 0}, true},
    };
    for (const Case& c : cases) {
        // An index that the one-segment line cannot give, so an unwanted write would be seen.
        int idx = 7;
        EXPECT_EQ(s->isOnPath(c.p, idx), c.expected) << c.p.x << "," << c.p.y;
        EXPECT_EQ(idx, c.expected ? 0 : 7) << "index untouched when not on the path";
    }
}

TEST(ShapeMeasure, IsOnPathOfLongLinesUsesTheTrueDistance)
{
    // 0.2 mm off a 1 m line is well outside the 0.1 mm tolerance; from single-precision side
    // lengths it would come out as 0.
    auto horizontal = line({0, 0}, {1000, 0});
    EXPECT_FALSE(horizontal->isOnPath({500, 0.2f}));
    EXPECT_TRUE(horizontal->isOnPath({500, 0.05f}));

    // A slanted 1 m line with normal (-0.6, 0.8).
    auto slanted = line({0, 0}, {800, 600});
    // The middle (400, 300) moved along the normal by 0.2, and by 0.05 in the next check.
    EXPECT_FALSE(slanted->isOnPath({400 - 0.6f * 0.2f, 300 + 0.8f * 0.2f}));
    EXPECT_TRUE(slanted->isOnPath({400 - 0.6f * 0.05f, 300 + 0.8f * 0.05f}));
}

TEST(ShapeMeasure, IsOnPathPrefersTheSegmentWithTheNearerEnd)
{
    // Both segments are within reach; the second one's end is nearer, though its line is not.
    auto s = fromText(QStringLiteral("M0,0 L10,0 M5,0.15 L5.5,0.15"));
    int idx = -1;
    // The point is 0.07 from the first line and 0.08 from the second. The nearest end of the
    // second, (5, 0.15), is about 0.22 away, but the first has no end within 4.
    ASSERT_TRUE(s->isOnPath({5.2f, 0.07f}, idx));
    EXPECT_EQ(idx, 1);

    // At a corner both segments share the nearest end: the first one wins.
    auto corner = polyline({{0, 0}, {10, 0}, {10, 10}});
    // The point is 0.05 from both sides, and the corner (10, 0) belongs to both.
    ASSERT_TRUE(corner->isOnPath({9.95f, 0.05f}, idx));
    EXPECT_EQ(idx, 0);

    // Zero-length segments (flattening leaves them) are never the answer.
    auto withRepeat = polyline({{0, 0}, {0, 0}, {10, 0}});
    // The repeated start makes segment 0 a single point, so the answer is segment 1 although both
    // touch the origin.
    ASSERT_TRUE(withRepeat->isOnPath({0, 0}, idx));
    EXPECT_EQ(idx, 1);
}

TEST(ShapeMeasure, LengthFromAPointToEitherEnd)
{
    auto straight = line({0, 0}, {10, 0});
    auto bent = polyline({{0, 0}, {10, 0}, {10, 10}});
    struct Case {
        const TKV_Path* shape;
        TPointF from;
        int direction;
        float expected;
    };
    // Direction 1 measures to the end, -1 to the start, and 0 behaves like 1. From (10, 4) on the
    // bent shape 6 remain to the end, and 4 + 10 = 14 lead back. A point that is not on the shape,
    // such as (4, 1), gives 0.
    const Case cases[] = {
        {straight.get(), {4, 0}, 1, 6}, {straight.get(), {4, 0}, -1, 4},
        {straight.get(), {4, 0}, 0, 6}, {straight.get(), {4, 1}, 1, 0},
        {bent.get(), {10, 4}, 1, 6},    {bent.get(), {10, 4}, -1, 14},
        {bent.get(), {3, 0}, 1, 17},    {bent.get(), {3, 0}, -1, 3},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(c.shape->calcLengthFromAPoint(c.from, c.direction), c.expected, 1e-5)
            << c.from.x << "," << c.from.y << " direction " << c.direction;
}

TEST(ShapeMeasure, LengthBetweenSegments)
{
    // Segment lengths 1, 2, 3.
    auto open = polyline({{0, 0}, {1, 0}, {1, 2}, {4, 2}});
    auto ellipse = tenSegmentEllipse();
    struct Case {
        const TKV_Path* shape;
        int from, to, direction;
        float expected; // NaN: no length
    };
    const float nan = std::nanf("");
    // Both named segments are counted, so 1 to 1 gives 2. On an open shape, indices that run
    // against the direction give NaN. On the ellipse, 3 to 1 goes round past the start: segments 3
    // to 9 add up to 24, and 0 and 1 add 3 more.
    const Case cases[] = {
        {open.get(), 0, 2, 1, 6},
        {open.get(), 2, 0, -1, 6},
        {open.get(), 1, 1, 1, 2},
        {open.get(), 0, 2, 0, 6}, // no direction walks forwards
        {open.get(), 3, 1, 1, nan},
        {open.get(), 0, 2, -1, nan},
        {open.get(), 2, 0, 0, nan},
        // The ellipse wraps: segments 3..9 and then 0..1.
        {ellipse.get(), 3, 1, 1, 27},
        {ellipse.get(), 1, 3, -1, 27},
        {ellipse.get(), 3, 1, 0, 27},
        {ellipse.get(), 0, 9, 1, 30},
    };
    for (const Case& c : cases) {
        const float length = c.shape->calcLengthBetween(c.from, c.to, c.direction);
        // NaN is not equal even to itself, so it needs a check of its own.
        if (std::isnan(c.expected))
            EXPECT_TRUE(std::isnan(length)) << c.from << "->" << c.to << " by " << c.direction;
        else
            EXPECT_FLOAT_EQ(length, c.expected) << c.from << "->" << c.to << " by " << c.direction;
    }
}

TEST(ShapeMeasure, LengthFromAnIndexWalksThePoints)
{
    auto s = polyline({{0, 0}, {1, 0}, {1, 2}, {4, 2}});
    // The index names a point, not a segment: from point 1 the lengths 2 and 3 lie ahead, and from
    // point 2 the lengths 2 and 1 lie behind.
    EXPECT_FLOAT_EQ(s->calcLengthFromAnIndex(1, 1), 5);
    EXPECT_FLOAT_EQ(s->calcLengthFromAnIndex(2, -1), 3);
    EXPECT_FLOAT_EQ(s->calcLengthFromAnIndex(1, 0), 5);
    EXPECT_FLOAT_EQ(s->calcLengthFromAnIndex(3, 1), 0);
    // An index beyond the last point gives 0, like the last point walking forwards.
    EXPECT_FLOAT_EQ(s->calcLengthFromAnIndex(10, -1), 0);
}

TEST(ShapeMeasure, CrossPointOfTwoLines)
{
    struct Case {
        TPointF a1, a2, b1, b2;
        bool crosses;
        TPointF expected;
    };
    // The lines count as endless, so the crossing may lie outside both segments: x = 7 meets the
    // line y = 2x at (7, 14), far above the short vertical one. Each kind of pair appears in both
    // orders where the order could matter.
    const Case cases[] = {
        {{0, 5}, {10, 5}, {3, 0}, {3, 10}, true, {3, 5}},   // horizontal x vertical
        {{3, 0}, {3, 10}, {0, 5}, {10, 5}, true, {3, 5}},   // vertical x horizontal
        {{0, 0}, {10, 10}, {0, 10}, {10, 0}, true, {5, 5}}, // two slanted lines
        {{0, 0}, {10, 10}, {0, 4}, {10, 4}, true, {4, 4}},  // slanted x horizontal
        {{0, 4}, {10, 4}, {0, 0}, {10, 10}, true, {4, 4}},  // horizontal x slanted
        {{0, 0}, {10, 10}, {7, 0}, {7, 1}, true, {7, 7}},   // slanted x vertical, off the segments
        {{7, 0}, {7, 1}, {0, 0}, {10, 20}, true, {7, 14}},  // vertical x slanted
        {{0, 0}, {10, 0}, {0, 3}, {10, 3}, false, {}},      // both horizontal
        {{1, 0}, {1, 5}, {4, 0}, {4, 5}, false, {}},        // both vertical
        {{0, 0}, {10, 5}, {0, 3}, {10, 8}, false, {}},      // parallel slanted
    };
    for (const Case& c : cases) {
        auto a = line(c.a1, c.a2);
        auto b = line(c.b1, c.b2);
        TPointF pt(-99, -99);
        EXPECT_EQ(a->calcCrossPointWith(*b, pt), c.crosses) << c.b1.x << "," << c.b1.y;
        // Where the lines do not cross, only the return value is checked.
        if (c.crosses)
            expectPointNear(pt, c.expected, 1e-4);
    }
}

TEST(ShapeMeasure, FirstAndLastTwoDistinctPoints)
{
    // The repeats at both ends must be passed over, or a pair would give no direction.
    auto s = polyline({{0, 0}, {0, 0}, {3, 4}, {5, 5}, {5, 5}});
    TPointF a, b;
    s->getFirstTwoPoints(a, b);
    EXPECT_TRUE(a.isExactly({0, 0}));
    EXPECT_TRUE(b.isExactly({3, 4}));
    // The pair comes in path order, so the second point is the end of the outline.
    s->getLastTwoPoints(a, b);
    EXPECT_TRUE(a.isExactly({3, 4}));
    EXPECT_TRUE(b.isExactly({5, 5}));

    // An empty outline leaves the arguments alone.
    auto empty = newMeasuredShape();
    TPointF p1(1, 2), p2(3, 4);
    empty->getFirstTwoPoints(p1, p2);
    empty->getLastTwoPoints(p1, p2);
    EXPECT_TRUE(p1.isExactly({1, 2}));
    EXPECT_TRUE(p2.isExactly({3, 4}));
}

TEST(ShapeMeasure, MinMaxRectIncludesControlPoints)
{
    // The box is taken over the stored points. The curve itself rises only to 7.5 and stays inside
    // -5 to 15 in x, but its control points reach those limits.
    auto curve = fromText(QStringLiteral("M0,0 C-5,10 15,10 10,0 Z"));
    EXPECT_EQ(curve->getMinMaxRect(), TRectF(-5, 0, 15, 10));
    EXPECT_EQ(newMeasuredShape()->getMinMaxRect(), TRectF(0, 0, 0, 0));
}

TEST(ShapeMeasure, PointInBoxAndInEndsRectangle)
{
    // Drawn from the larger coordinates to the smaller ones, so both checks have to put the ends
    // in order first.
    auto s = line({10, 8}, {2, 4});
    EXPECT_TRUE(s->isAPointInsideShape({2, 4}));
    EXPECT_TRUE(s->isAPointInsideShape({6, 6}));
    EXPECT_FALSE(s->isAPointInsideShape({1.9f, 6}));
    EXPECT_TRUE(s->isInRect({10, 8}));
    // (3, 7) is well away from the line itself; only the rectangle between its ends matters.
    EXPECT_TRUE(s->isInRect({3, 7}));
    EXPECT_FALSE(s->isInRect({3, 8.1f}));
}

TEST(ShapeMeasure, InRangeWhollyOrPartly)
{
    auto box = polyline({{0, 0}, {4, 0}, {4, 3}, {0, 3}, {0, 0}});
    auto longLine = line({-100, 5}, {100, 5});
    auto hole = polyline({{50, 5}, {51, 4}, {52, 5}, {51, 6}, {50, 5}}, shapetype::Hole);
    struct Case {
        TKV_Path* shape;
        TPointF from, to;
        bool partial, expected;
    };
    // Without `partial` the whole shape has to fit, edges included; with it an overlap is enough.
    // The hole spans 50 to 52 in x, so a rectangle that ends at 50.5 reaches it and one that ends
    // at 10 does not.
    const Case cases[] = {
        {box.get(), {-1, -1}, {5, 5}, false, true},
        {box.get(), {5, 5}, {-1, -1}, false, true}, // corners given the other way round
        {box.get(), {0, 0}, {4, 3}, false, true},   // edges included
        {box.get(), {1, -1}, {5, 5}, false, false},
        {box.get(), {1, -1}, {5, 5}, true, true},
        {box.get(), {1, 1}, {2, 2}, true, true}, // rectangle inside the box
        {box.get(), {5, 0}, {6, 3}, true, false},
        // A long line through the rectangle has no end inside it, but it is there.
        {longLine.get(), {0, 0}, {10, 10}, true, true},
        {longLine.get(), {0, 6}, {10, 10}, true, false},
        // A hole beside the rectangle, within its y range only, is not in it.
        {hole.get(), {0, 0}, {10, 10}, true, false},
        {hole.get(), {0, 0}, {50.5f, 10}, true, true},
        {hole.get(), {0, 0}, {60, 10}, false, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.shape->inRange(c.from, c.to, c.partial), c.expected)
            << c.shape->ShapeType().toStdString() << " " << c.from.x << "," << c.from.y << " "
            << c.to.x << "," << c.to.y << (c.partial ? " partial" : "");
}

TEST(ShapeMeasure, BoxesNearerThanAHundredthTouch)
{
    // The first box spans 0..1 both ways; the second is a unit box moved by the offset.
    // 1.01f lies just below 1.01, 1.011f just above 1.011: gaps of 0.0099999 and 0.0110000.
    struct Case {
        float dx, dy;
        bool expected;
    };
    const Case cases[] = {
        {1.01f, 0, true},   {1.011f, 0, false},      {-1.01f, 0, true}, {-1.011f, 0, false},
        {0, 1.01f, true},   {0, 1.011f, false},      {0, -1.01f, true}, {0, -1.011f, false},
        {0.5f, 0.5f, true}, {1.011f, 1.011f, false},
    };
    // Two opposite corners are enough, since only the boxes are compared.
    auto a = polyline({{0, 0}, {1, 1}});
    for (const Case& c : cases) {
        auto b = polyline({{c.dx, c.dy}, {c.dx + 1, c.dy + 1}});
        EXPECT_EQ(a->doesItIntersectWith(*b), c.expected) << c.dx << "," << c.dy;
        // Asked from both sides, because the answer must not depend on which shape is the first.
        EXPECT_EQ(b->doesItIntersectWith(*a), c.expected) << c.dx << "," << c.dy;
    }
}

TEST(ShapeMeasure, IdenticalShapes)
{
    const auto arc = [](TPointF start, TPointF end, float sweep, float radius) {
        auto s = newMeasuredShape();
        s->drawArcPath({0, 0}, {radius, radius}, start, end, sweep);
        return s;
    };
    const auto bezier = [](TPointF s0, TPointF c1, TPointF c2, TPointF e) {
        auto s = newMeasuredShape();
        s->drawBezierPath(s0, c1, c2, e);
        return s;
    };
    const auto ellipse = [](float width) {
        auto s = newMeasuredShape();
        s->drawEllipsePath({3, 3}, width, 4);
        return s;
    };
    const auto dot = [](TPointF c) {
        auto s = newMeasuredShape();
        s->drawDotPath(c, 1);
        return s;
    };
    const float wider = 5.000001f;
    // Makes sure that the literal did not round to 5 as a float; the two ellipses would then be
    // equal and the case would prove nothing.
    ASSERT_NE(wider, 5.0f);

    struct Case {
        const char* what;
        std::unique_ptr<TKV_Path> a, b;
        bool expected;
    };
    // Ends of lines may differ by 0.004 but not by 0.006, while an ellipse's width gets no such
    // allowance. A reversed arc needs its sweep negated and a reversed Bezier its control points
    // exchanged. Shapes of different types are not identical even when their outlines run through
    // the same points.
    Case cases[] = {
        {"lines, ends exchanged", line({0, 0}, {5, 5}), line({5, 5}, {0.004f, 0}), true},
        {"lines 0.006 apart", line({0, 0}, {5, 5}), line({0.006f, 0}, {5, 5}), false},
        {"arcs, ends exchanged", arc({10, 0}, {0, 10}, 90, 10), arc({0, 10}, {10, 0}, -90, 10),
         true},
        {"arcs of other radius", arc({10, 0}, {0, 10}, 90, 10), arc({10, 0}, {0, 10}, 90, 10.5f),
         false},
        {"ellipses", ellipse(5), ellipse(5), true},
        {"ellipses 1e-6 wider", ellipse(5), ellipse(wider), false},
        {"dots", dot({1, 1}), dot({1, 1}), true},
        {"beziers", bezier({0, 0}, {0, 5}, {10, 5}, {10, 0}),
         bezier({0, 0}, {0, 5}, {10, 5}, {10, 0}), true},
        {"bezier reversed", bezier({0, 0}, {0, 5}, {10, 5}, {10, 0}),
         bezier({10, 0}, {10, 5}, {0, 5}, {0, 0}), true},
        // Ends exchanged but the control points not: a different, looping curve.
        {"bezier ends exchanged only", bezier({0, 0}, {0, 5}, {10, 5}, {10, 0}),
         bezier({10, 0}, {0, 5}, {10, 5}, {0, 0}), false},
        {"paths", fromText("M0,0 L1,1 Z"), fromText("M0,0 L1,1 Z"), true},
        {"other paths", fromText("M0,0 L1,1 Z"), fromText("M0,0 L1,1"), false},
        {"line and path", line({0, 0}, {1, 1}), fromText("M0,0 L1,1"), false},
    };
    // By reference, because the owning pointers in a case cannot be copied.
    for (Case& c : cases) {
        EXPECT_EQ(c.a->isIdentical(*c.b), c.expected) << c.what;
        EXPECT_EQ(c.b->isIdentical(*c.a), c.expected) << c.what;
    }
}

TEST(ShapeMeasure, FillPathNeedsAClosedOutline)
{
    EXPECT_TRUE(fromText("M0,0 L1,0 L1,1 z")->fillPath());
    // The first figure is closed but the outline ends in an open one, which is enough to refuse
    // it.
    EXPECT_FALSE(fromText("M0,0 L1,0 Z M5,5 L6,6")->fillPath());
    EXPECT_FALSE(newMeasuredShape()->fillPath());
}

TEST(ShapeMeasure, NearestBezierParameter)
{
    auto s = newMeasuredShape();
    // The curve is symmetric about x = 5, and its top at t = 0.5 lies at y = 0.75 * 10 = 7.5.
    s->drawBezierPath({0, 0}, {0, 10}, {10, 10}, {10, 0});
    struct Case {
        TPointF pt;
        float t;
        TPointF actual;
    };
    // (-3, -3) lies outside the curve's reach and gets the start itself, with t staying at 0.
    const Case cases[] = {
        {{0, 0}, 0, {0, 0}},
        {{-3, -3}, 0, {0, 0}},
        {{10, 0}, 1, {10, 0}},
        {{5, 20}, 0.5f, {5, 7.5f}},
    };
    for (const Case& c : cases) {
        TPointF actual(-1, -1);
        EXPECT_NEAR(s->findNearestBezierT(c.pt, actual), c.t, 1e-4) << c.pt.x << "," << c.pt.y;
        expectPointNear(actual, c.actual, 1e-3);
    }
}

TEST(PerpendicularFoot, FootDistanceAndDirection)
{
    struct Case {
        TPointF s, e, pt;
        TPointF foot, dir;
        float dist;
        bool onShape;
    };
    // The direction is a unit vector from the point to the foot. Beyond an end the foot still lies
    // on the extended line, and only the return value tells that it is off the shape. When the
    // ends coincide, the point is its own foot, with no direction and distance 0.
    const Case cases[] = {
        {{0, 0}, {10, 0}, {4, 3}, {4, 0}, {0, -1}, 3, true},
        {{0, 0}, {10, 0}, {4, -3}, {4, 0}, {0, 1}, 3, true},
        {{0, 0}, {10, 0}, {12, -2}, {12, 0}, {0, 1}, 2, false}, // beyond the end
        {{0, 0}, {10, 10}, {0, 10}, {5, 5}, {0.70710677f, -0.70710677f}, 7.0710678f, true},
        // 0.2 mm beside a 1 m line.
        {{0, 0}, {1000, 0}, {500, 0.2f}, {500, 0}, {0, -1}, 0.2f, true},
        {{2, 2}, {2, 2}, {5, 5}, {5, 5}, {0, 0}, 0, false}, // ends coincide
    };
    for (const Case& c : cases) {
        auto l = line(c.s, c.e);
        TPointF dir, foot;
        // A distance cannot be negative, so the row that expects 0 shows that the value was really
        // written.
        float dist = -1;
        EXPECT_EQ(calcPerpendicularFoot(c.pt, *l, dir, foot, dist), c.onShape)
            << c.pt.x << "," << c.pt.y;
        EXPECT_NEAR(dist, c.dist, 1e-5);
        expectPointNear(foot, c.foot, 1e-4);
        expectPointNear(dir, c.dir, 1e-6);
    }
}
