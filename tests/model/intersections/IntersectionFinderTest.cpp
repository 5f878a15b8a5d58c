#include "model/drawing/ShapeList.h"
#include "model/intersections/IntersectionFinder.h"
#include "model/shape/KV_Path.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

using TShape = std::unique_ptr<TKV_Path>;

TShape newShape(int id)
{
    return std::make_unique<TKV_Path>(0, 0xFF000000u, 0.3f, TStrokeDash::Solid, id);
}

TShape line(TPointF a, TPointF b, int id = 1)
{
    auto s = newShape(id);
    s->drawLinePath(a, b);
    return s;
}

TShape dimensionLine(TPointF a, TPointF b, int id = 1)
{
    auto s = line(a, b, id);
    s->setIsDimensionLine(true);
    return s;
}

TShape arc(TPointF center, float radius, TPointF start, TPointF end, float sweep, int id = 2)
{
    auto s = newShape(id);
    s->drawArcPath(center, {radius, radius}, start, end, sweep);
    return s;
}

TShape bezier(TPointF a, TPointF c1, TPointF c2, TPointF b, int id = 2)
{
    auto s = newShape(id);
    s->drawBezierPath(a, c1, c2, b);
    return s;
}

TShape ellipse(TPointF center, float width, float height, int id = 2)
{
    auto s = newShape(id);
    s->drawEllipsePath(center, width, height);
    return s;
}

TShape dot(TPointF center, float radius, int id = 2)
{
    auto s = newShape(id);
    s->drawDotPath(center, radius);
    return s;
}

struct TPair {
    TShape first;
    TShape second;
};

struct TExpected {
    TPointF point;
    bool isCrossing;
};

struct TPairCase {
    std::string name;
    std::function<TPair()> make;
    std::vector<TExpected> expected;
    bool force = false;
    // Allowed distance from the expected point: flattened curves give close, not exact, points.
    float tolerance = 0.001f;
};

void PrintTo(const TPairCase& c, std::ostream* os)
{
    *os << c.name;
}

// An outline of the given type from (10, 0) through (5, -5) to (5, 5): it shares an end with
// the line (0, 0)-(10, 0) and crosses it at (5, 0).
TShape pathAcross(const QString& type)
{
    TPathData path;
    path.MoveTo({10, 0});
    path.LineTo({5, -5});
    path.LineTo({5, 5});
    auto s = newShape(2);
    s->setShapeType(type);
    s->setData(path);
    s->setStartPt({10, 0});
    s->setEndPt({5, 5});
    return s;
}

// From the origin below the x axis, crossing it once at x = 4.3887, to (10, 5).
TShape sCurve()
{
    return bezier({0, 0}, {3, -5}, {7, 5}, {10, 5});
}

// An arch from (0, 0) to (10, 0), at (5, 7.5) half-way.
TShape arch()
{
    return bezier({0, 0}, {0, 10}, {10, 10}, {10, 0});
}
const TPointF kArchTop{5, 7.5f};

// A straight Bezier from (-10, 0) to (9.6, 0) with evenly spread control points: its pieces
// are 0.306 mm long.
TShape straightBezier()
{
    return bezier({-10, 0}, {-3.4667f, 0}, {3.0667f, 0}, {9.6f, 0}, 1);
}

std::vector<TPairCase> pairCases()
{
    // clang-format off
    return {
        {"LinesEndToEndJoin",
         [] { return TPair{line({0, 0}, {10, 0}), line({10, 0}, {10, 10}, 2)}; },
         {{{10, 0}, false}}},
        {"LinesCrossInTheMiddle",
         [] { return TPair{line({0, 0}, {10, 10}), line({0, 10}, {10, 0}, 2)}; },
         {{{5, 5}, true}}},
        {"LineEndOnTheMiddleOfAnotherIsACrossing",
         [] { return TPair{line({0, 5}, {5, 5}), line({5, 0}, {5, 10}, 2)}; },
         {{{5, 5}, true}}},
        {"MiddleTouchedByTheOtherLinesEndIsACrossing",
         [] { return TPair{line({5, 0}, {5, 10}), line({0, 5}, {5, 5}, 2)}; },
         {{{5, 5}, true}}},
        {"EndsCloserThanATenthJoinAtTheFirstShapesEnd",
         [] { return TPair{line({0, 0}, {10, 0}), line({10.09f, 0}, {20, 0}, 2)}; },
         {{{10, 0}, false}}},
        {"EndsCloserThanATenthJoinAtTheFirstShapesEndSwapped",
         [] { return TPair{line({10.09f, 0}, {20, 0}), line({0, 0}, {10, 0}, 2)}; },
         {{{10.09f, 0}, false}}},
        {"EndsATenthApartOrMoreDoNotJoin",
         [] { return TPair{line({0, 0}, {10, 0}), line({10.2f, 0}, {20, 0}, 2)}; },
         {}},
        {"LinesApartMeetOnlyWhenForced",
         [] { return TPair{line({0, 0}, {1, 0}), line({5, 1}, {5, 5}, 2)}; },
         {}},
        // Extending a line to another: neither line reaches the other's box.
        {"ForcedLinesMeetWhereTheirLinesCross",
         [] { return TPair{line({0, 0}, {1, 0}), line({5, 1}, {5, 5}, 2)}; },
         {{{5, 0}, true}}, true},
        {"StitchingHoleMeetsNothing",
         [] { return TPair{line({0, 0}, {10, 0}), pathAcross(shapetype::Hole)}; },
         {}},
        {"TextMeetsNothing",
         [] { return TPair{pathAcross(shapetype::Text), line({0, 0}, {10, 0})}; },
         {}},
        {"FreePathMeetsNothing",
         [] { return TPair{line({0, 0}, {10, 0}), pathAcross(shapetype::Other)}; },
         {}},
        // A dot's end point stays at the origin: it must not join a line ending there.
        {"DotMeetsNothingNotEvenAtTheOrigin",
         [] { return TPair{line({-10, 0}, {0, 0}), dot({5, 5}, 1)}; },
         {}},
        {"DotMeetsNothingNotEvenALineFromItsCentre",
         [] { return TPair{dot({5, 5}, 1, 1), line({5, 5}, {10, 5}, 2)}; },
         {}},
        {"CurveSharingAnEndAndCrossingALine",
         [] { return TPair{line({0, 0}, {10, 0}), sCurve()}; },
         {{{0, 0}, false}, {{4.3887f, 0}, true}}, false, 0.01f},
        {"DimensionLineOnlyJoins",
         [] { return TPair{dimensionLine({0, 0}, {10, 0}), sCurve()}; },
         {{{0, 0}, false}}},
        // The vertical line crosses the flat ellipse 0.06 mm above and below its centre.
        {"CrossingsCloserThanATenthGiveOneRecord",
         [] { return TPair{line({0, -5}, {0, 5}), ellipse({0, 0}, 10, 0.06f)}; },
         {{{0, -0.03f}, true}}},
        {"LineThroughACircleCrossesTwice",
         [] { return TPair{line({10, 10}, {30, 10}), ellipse({20, 10}, 10, 10)}; },
         {{{15, 10}, true}, {{25, 10}, true}}},
        // The circle's outline begins with a move to its centre (kept when that is not the
        // origin); the centre is no point of the outline.
        {"RadiusLineMeetsTheCircleOnlyOnItsEdge",
         [] { return TPair{line({20, 10}, {30, 10}), ellipse({20, 10}, 10, 10)}; },
         {{{25, 10}, true}}},
        {"RadiusLineMeetsTheCircleOnlyOnItsEdgeSwapped",
         [] { return TPair{ellipse({20, 10}, 10, 10, 1), line({20, 10}, {30, 10}, 2)}; },
         {{{25, 10}, true}}},
        {"LineJoinsTheStartOfAnArc",
         [] { return TPair{line({20, 0}, {10, 0}), arc({0, 0}, 10, {10, 0}, {0, 10}, 90)}; },
         {{{10, 0}, false}}},
        {"LineCrossesAnArc",
         [] { return TPair{line({0, 0}, {10, 10}), arc({0, 0}, 10, {10, 0}, {0, 10}, 90)}; },
         {{{7.0711f, 7.0711f}, true}}, false, 0.005f},
        {"ArcCrossesALine",
         [] { return TPair{arc({0, 0}, 10, {10, 0}, {0, 10}, 90, 1), line({0, 0}, {10, 10}, 2)}; },
         {{{7.0711f, 7.0711f}, true}}, false, 0.005f},
        {"LineCrossesABezier",
         [] { return TPair{line({5, -5}, {5, 20}), arch()}; },
         {{kArchTop, true}}, false, 0.01f},
        {"LineEndingOnABezierTouchesIt",
         [] { return TPair{line({5, 20}, kArchTop), arch()}; },
         {{kArchTop, true}}, false, 0.01f},
        // The pieces of the Bezier that cross the 1 mm circle reach farther than 2/3 of its
        // diameter from its centre; both crossings must still be found.
        {"BezierThroughASmallCircleCrossesTwice",
         [] { return TPair{straightBezier(), ellipse({0, 0}, 1, 1)}; },
         {{{-0.5f, 0}, true}, {{0.5f, 0}, true}}, false, 0.01f},
    };
    // clang-format on
}

class IntersectionPairs : public ::testing::TestWithParam<TPairCase> {};

TEST_P(IntersectionPairs, GiveTheExpectedRecords)
{
    const TPairCase& c = GetParam();
    const TPair pair = c.make();
    const std::vector<TIntersection> found =
        calcIntersections(*pair.first, *pair.second, nullptr, c.force);

    ASSERT_EQ(found.size(), c.expected.size());
    for (size_t i = 0; i < found.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(found[i].Point.x, c.expected[i].point.x, c.tolerance);
        EXPECT_NEAR(found[i].Point.y, c.expected[i].point.y, c.tolerance);
        EXPECT_EQ(found[i].IsCrossing, c.expected[i].isCrossing);
        EXPECT_EQ(found[i].PathID1, pair.first->ID());
        EXPECT_EQ(found[i].PathID2, pair.second->ID());
    }
}

INSTANTIATE_TEST_SUITE_P(Table, IntersectionPairs, ::testing::ValuesIn(pairCases()),
                         [](const ::testing::TestParamInfo<TPairCase>& info) {
                             return info.param.name;
                         });

TEST(IntersectionLayers, IndependentLayerMeetsOnlyItsOwnLayerWhenTheDrawingIsGiven)
{
    TShapeList drawing;
    const int independent = drawing.addLayer(-1, {}, true);
    ASSERT_TRUE(drawing.setIsIndependentLayer(independent, true));
    const int plain = drawing.addLayer(-1, {}, true);
    TKV_Path* onDefault = drawing.at(drawing.add(line({0, 0}, {10, 10}, 1), 0));
    TKV_Path* onIndependent = drawing.at(drawing.add(line({0, 10}, {10, 0}, 2), independent));
    TKV_Path* alsoIndependent = drawing.at(drawing.add(line({5, 0}, {5, 10}, 3), independent));
    TKV_Path* onPlain = drawing.at(drawing.add(line({0, 5}, {10, 5}, 4), plain));

    EXPECT_TRUE(calcIntersections(*onDefault, *onIndependent, &drawing, false).empty());
    EXPECT_TRUE(calcIntersections(*onIndependent, *onDefault, &drawing, false).empty());
    EXPECT_EQ(calcIntersections(*onDefault, *onIndependent, nullptr, false).size(), 1u);
    EXPECT_EQ(calcIntersections(*onIndependent, *alsoIndependent, &drawing, false).size(), 1u);
    // Two layers that are not independent meet as usual.
    EXPECT_EQ(calcIntersections(*onDefault, *onPlain, &drawing, false).size(), 1u);
}

TEST(IntersectionCaches, ResultsFollowTheShapesNewGeometry)
{
    auto fixed = line({0, 0}, {10, 0}, 1);
    auto moving = line({5, -5}, {5, 5}, 2);
    ASSERT_EQ(calcIntersections(*fixed, *moving, nullptr, false).size(), 1u);

    // Rebuilt by a builder: now far away.
    moving->drawLinePath({5, 20}, {5, 30});
    EXPECT_TRUE(calcIntersections(*fixed, *moving, nullptr, false).empty());

    // Moved back through the outline itself.
    moving->editData().Translate(2, -25);
    moving->setStartPt({7, -5});
    moving->setEndPt({7, 5});
    const auto found = calcIntersections(*fixed, *moving, nullptr, false);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_FLOAT_EQ(found[0].Point.x, 7);
    EXPECT_FLOAT_EQ(found[0].Point.y, 0);
}

} // namespace

// A damaged record can give a line an outline of thousands of pieces: every crossing is still
// found once, and crossings closer than the merge tolerance become one record.
TEST(IntersectionCrowds, ThousandsOfCrossingsOfTwoOutlines)
{
    constexpr int kTeeth = 3000;
    TPathData zigzag;
    zigzag.MoveTo({0, -1});
    for (int i = 1; i <= kTeeth; ++i)
        zigzag.LineTo({float(i), i % 2 == 1 ? 1.0f : -1.0f});
    auto teeth = line({0, -1}, {float(kTeeth), -1}, 1);
    teeth->setData(zigzag);
    // Crosses each tooth once, at y = 0 (x = i + 0.5).
    auto across = line({-1, 0}, {float(kTeeth) + 1, 0}, 2);
    EXPECT_EQ(calcIntersections(*teeth, *across, nullptr, false).size(), size_t(kTeeth));
    // A line at a tooth tip's height meets every second tip, one record each.
    auto tips = line({-1, 1}, {float(kTeeth) + 1, 1}, 3);
    EXPECT_EQ(calcIntersections(*teeth, *tips, nullptr, false).size(), size_t(kTeeth / 2));
}

// Outlines of 250,000 pieces each (circles 120 m wide) over much of the same ground: only their
// two crossings are records, found without comparing every piece with every other.
TEST(IntersectionCrowds, LongOutlinesOverTheSameGround)
{
    auto first = ellipse({0, 0}, 120000, 120000, 1);
    auto second = ellipse({60000, 0}, 120000, 120000, 2);
    ASSERT_GE(first->pathSegments().segments.size(), 200000u);
    const auto found = calcIntersections(*first, *second, nullptr, false);
    // x = 30000 by symmetry; y = ±60000·sin 60°, give or take the 16 mm by which four cubic
    // curves miss a circle of this size.
    ASSERT_EQ(found.size(), 2u);
    for (const TIntersection& r : found) {
        EXPECT_NEAR(r.Point.x, 30000, 0.05);
        EXPECT_NEAR(std::abs(r.Point.y), 51961.5, 20);
        EXPECT_TRUE(r.IsCrossing);
    }
    EXPECT_NE(found[0].Point.y > 0, found[1].Point.y > 0);
}

// Outlines that go back and forth over the same stretch 20,000 times meet in every pair of
// pieces; the search gives up after a bounded number of pairs, with the crossing it found.
TEST(IntersectionCrowds, RetracedOutlinesEndTheSearchEarly)
{
    const auto retraced = [](TPointF a, TPointF b, int id) {
        TPathData back_and_forth;
        back_and_forth.MoveTo(a);
        for (int i = 0; i < 10000; ++i) {
            back_and_forth.LineTo(b);
            back_and_forth.LineTo(a);
        }
        auto s = line(a, b, id);
        s->setData(back_and_forth);
        return s;
    };
    auto across = retraced({0, 0}, {10, 0}, 1);
    auto down = retraced({5, -5}, {5, 5}, 2);
    const auto found = calcIntersections(*across, *down, nullptr, false);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].Point, TPointF(5, 0));
}
