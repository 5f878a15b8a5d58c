/*
 * Checks what can be read from a finished list of records: those at a point or of a shape, the
 * shapes they connect, and the nearest ones on both sides of a place on a line or arc. The lists
 * are written by hand, so no drawing or search is involved and the ids need not belong to real
 * shapes. A line is divided at a point given with the query, an arc at the outline piece marked on
 * it beforehand.
 */
#include "editor/document/IntersectionQueries.h"

#include "TestShapes.h"

#include <gtest/gtest.h>
#include <vector>

using namespace testshapes;

namespace {

// Keeps the order given, which the tests rely on when they compare results as sequences.
TIntersections recordsOf(std::initializer_list<TIntersection> records)
{
    TIntersections list;
    for (const TIntersection& r : records)
        list.Add(r);
    return list;
}

std::vector<TPointF> pointsOf(const std::vector<TIntersection>& records)
{
    std::vector<TPointF> points;
    for (const TIntersection& r : records)
        points.push_back(r.Point);
    return points;
}

TEST(IntersectionQueries, RecordsAtAPointAgreeToTheHundredth)
{
    const TIntersections list =
        recordsOf({{{10, 0}, 1, 2, true}, {{10, 0}, 1, 3, false}, {{10.01f, 0}, 2, 3, true}});
    // 10.004 is nearer to 10.00 than to 10.01 and gets both records there, though they belong to
    // different pairs; 10.006 falls to the third record alone.
    EXPECT_EQ(pointsOf(getIntersectionsAtPoint(list, {10.004f, 0})),
              (std::vector<TPointF>{{10, 0}, {10, 0}}));
    EXPECT_EQ(pointsOf(getIntersectionsAtPoint(list, {10.006f, 0})),
              (std::vector<TPointF>{{10.01f, 0}}));
    EXPECT_TRUE(getIntersectionsAtPoint(list, {5, 0}).empty());
}

TEST(IntersectionQueries, RecordsAndNeighboursOfAShape)
{
    const TIntersections list = recordsOf({{{1, 0}, 1, 2, true},
                                           {{2, 0}, 3, 1, false},
                                           {{3, 0}, 2, 3, false},
                                           {{4, 0}, 1, 2, false},
                                           {{5, 0}, 4, 1, true}});
    EXPECT_EQ(pointsOf(getIntersectionsOfShape(list, 1)),
              (std::vector<TPointF>{{1, 0}, {2, 0}, {4, 0}, {5, 0}}));

    // Starts with an unrelated id to show that the call adds to the list and does not clear it.
    // Without crossings, shape 1 meets 3 and then 2; with them it meets 2, 3 and 4, and the second
    // record with 2 adds nothing.
    std::vector<int> joined{9};
    collectConnectedShapes(list, 1, joined, false);
    EXPECT_EQ(joined, (std::vector<int>{9, 3, 2})) << "appended once each, crossings left out";
    std::vector<int> met;
    collectConnectedShapes(list, 1, met, true);
    EXPECT_EQ(met, (std::vector<int>{2, 3, 4}));
}

TEST(IntersectionQueries, NearestPointsOnBothSidesOfALine)
{
    auto shape = line({0, 0}, {10, 0});
    // The records name the line as shape 1, and a new shape has no id until it is given one.
    shape->updateId(1);
    const struct {
        const char* what;
        TIntersections list;
        TPointF at;
        TPointF startSide;
        TPointF endSide;
    } cases[] = {
        {"no intersections: the ends", {}, {4, 0}, {0, 0}, {10, 0}},
        {"the nearest on each side",
         recordsOf({{{1, 0}, 1, 2, true},
                    {{3, 0}, 1, 3, true},
                    {{6, 0}, 4, 1, true},
                    {{8, 0}, 1, 5, true},
                    {{5, 0}, 2, 3, true}}), // not the line's
         {4, 0},
         {3, 0},
         {6, 0}},
        {"records beyond the point are on the end side",
         recordsOf({{{1, 0}, 1, 2, true}}),
         {0.5f, 0},
         {0, 0},
         {1, 0}},
    };
    for (const auto& c : cases) {
        // In the second case the point is x = 4: of 1, 3, 6 and 8 the nearest are 3 and 6, while 5
        // belongs to other shapes. A side without a record falls back to that end of the line.
        const TPointsOnBothSides sides = findNearestPointsOnBothSides(c.list, *shape, c.at);
        EXPECT_EQ(sides.startSide, c.startSide) << c.what;
        EXPECT_EQ(sides.endSide, c.endSide) << c.what;
    }
}

// Along an arc the neighbours are measured along the outline, from the piece the hit test marked.
TEST(IntersectionQueries, NeighbourIntersectionsAlongAnArc)
{
    auto quarter = arc({0, 0}, 10, 0, 90); // (10, 0) clockwise to (0, 10)
    quarter->updateId(1);
    const TPointF early = rotatePointAround({10, 0}, {0, 0}, 20);
    const TPointF middle = rotatePointAround({10, 0}, {0, 0}, 40);
    const TPointF late = rotatePointAround({10, 0}, {0, 0}, 70);
    // The later point comes first, so list order cannot stand in for position along the arc. The
    // one at 40 degrees would be closest to the 45 degree mark, but belongs to shapes 5 and 6.
    const TIntersections list = recordsOf({{late, 1, 2, true},
                                           {early, 3, 1, true},
                                           {{50, 50}, 1, 4, true}, // off the arc
                                           {middle, 5, 6, true}}); // not the arc's
    // The outline point at about 45 degrees.
    const auto& outline = quarter->Data().elements();
    // Searched for by distance, so the test does not depend on how many outline points the arc
    // has.
    int clicked = 0;
    for (size_t i = 0; i < outline.size(); ++i)
        if (distanceOf(outline[i].Point, rotatePointAround({10, 0}, {0, 0}, 45)) <
            distanceOf(outline[size_t(clicked)].Point, rotatePointAround({10, 0}, {0, 0}, 45)))
            clicked = int(i);
    // Must be set before the query, which takes no point and starts from this index.
    quarter->setClickedPathIndex(clicked);

    const auto sides = findNeighbourIntersections(list, *quarter);
    ASSERT_TRUE(sides.has_value());
    EXPECT_EQ(sides->startSide, early);
    EXPECT_EQ(sides->endSide, late);

    // With no records at all, the stretch is the whole arc, from its start to its end.
    const auto ends = findNeighbourIntersections({}, *quarter);
    ASSERT_TRUE(ends.has_value());
    EXPECT_EQ(ends->startSide, quarter->StartPt());
    EXPECT_EQ(ends->endSide, quarter->EndPt());

    // Five past the outline's size: the answer is the arc's end, with no outline point to start
    // from.
    EXPECT_EQ(findNearestIntersectionAlongPath(list, *quarter, int(outline.size()) + 5, 1),
              quarter->EndPt())
        << "an index off the outline";

    // A straight line gets no answer here, even with records in the list;
    // findNearestPointsOnBothSides serves lines.
    auto straight = line({0, 0}, {10, 0});
    EXPECT_FALSE(findNeighbourIntersections(list, *straight).has_value());
}

} // namespace
