/*
 * Checks the queries that ask what lies at a single point: draggable ends and intersections,
 * shapes meeting at a joint, tangent points and grip points, as well as the distance helper. The
 * drawing tests build a few shapes through the fixture, whose view shows 10 pixels per mm, and
 * compare the answers with positions worked out by hand. Some answers depend on state kept between
 * calls, such as the collected snap points, the dragging gesture and layer visibility, so the
 * order of steps within a test matters.
 */
#include "SnappingFixture.h"

#include "editor/document/Document.h"
#include "editor/snapping/SnapState.h"
#include "model/geometry/Geometry.h"

#include <cmath>

namespace {

using PointQueriesTest = SnappingFixture;

// The circle has diameter 20, so the line starts exactly on it. The line's end comes before the
// intersection, which belongs to no single shape and so carries -1 as its path. The circle adds no
// edge of its own.
TEST_F(PointQueriesTest, NearestEdgesAtALineEndOnACircleAreTheEndAndTheIntersection)
{
    addCircle({0, 0}, 20);
    TKV_Path& line = addLine({10, 0}, {30, 0});
    ASSERT_EQ(editor().Document().Intersections().Count(), 1);

    const std::vector<TEdgeDraggingInfo> edges = snapping().findNearestEdgesAt({10, 0});
    ASSERT_EQ(edges.size(), 2u);
    EXPECT_TRUE(edges[0].FDraggingStartPt);
    EXPECT_FALSE(edges[0].FDraggingEndPt);
    EXPECT_EQ(edges[0].FKVPath, line.ID());
    EXPECT_FALSE(edges[0].FIntersection);
    ASSERT_TRUE(edges[1].FIntersection);
    EXPECT_TRUE(edges[1].FIntersection->involves(line.ID()));
    EXPECT_EQ(edges[1].FKVPath, -1);
    EXPECT_EQ(edges[0].FDistance, 0.0f);
    EXPECT_EQ(edges[1].FDistance, 0.0f);

    // 0.2 mm aside is already too far for either of them.
    EXPECT_TRUE(snapping().findNearestEdgesAt({10, 0.2f}).empty());
}

TEST_F(PointQueriesTest, OnlyTheNearestEdgesStay)
{
    // Two lines whose ends lie 0.05 mm apart; their join is recorded at the first one's end.
    TKV_Path& first = addLine({40, 0}, {50, 0});
    TKV_Path& second = addLine({50.05f, 0}, {60, 0});
    ASSERT_EQ(editor().Document().Intersections().Count(), 1);

    // The second line's start, 0.05 mm away, is dropped because two edges lie at distance 0.
    std::vector<TEdgeDraggingInfo> edges = snapping().findNearestEdgesAt({50, 0});
    ASSERT_EQ(edges.size(), 2u);
    EXPECT_EQ(edges[0].FKVPath, first.ID());
    EXPECT_TRUE(edges[0].FDraggingEndPt);
    EXPECT_TRUE(edges[1].FIntersection);

    // Now the second line's start is at distance 0, and the first line's end and the recorded join
    // are the ones dropped.
    edges = snapping().findNearestEdgesAt({50.05f, 0});
    ASSERT_EQ(edges.size(), 1u);
    EXPECT_EQ(edges[0].FKVPath, second.ID());
    EXPECT_TRUE(edges[0].FDraggingStartPt);
}

TEST_F(PointQueriesTest, ShapesEndingAtAJoint)
{
    TKV_Path& a = addLine({0, 0}, {10, 0});
    TKV_Path& b = addLine({10, 0}, {5, 8});
    TKV_Path& c = addLine({5, 8}, {0, 0});
    addCircle({10, 0}, 4); // circles have no ends here
    // The point lies 0.05 mm off the corner, and both lines meeting there are still found.
    EXPECT_EQ(idsOf(snapping().findShapesEndingAt({10.05f, 0})),
              (std::vector<int>{a.ID(), b.ID()}));
    EXPECT_EQ(idsOf(snapping().findShapesEndingAt({0, 0})), (std::vector<int>{a.ID(), c.ID()}));

    auto loop = newShape();
    loop->drawBezierPath({50, 0}, {40, 20}, {60, 20}, {50, 0});
    const int loopId = add(std::move(loop)).ID();
    // Both ends of the closed curve lie here and each counts, so the same shape is listed twice.
    EXPECT_EQ(idsOf(snapping().findShapesEndingAt({50, 0})), (std::vector<int>{loopId, loopId}));
}

TEST_F(PointQueriesTest, TangentSnapPointsFromOutsideOnAndInsideACircle)
{
    addCircle({0, 0}, 20);
    const int hiddenLayer = addLayer();
    setLayerVisible(hiddenLayer, false);
    // Neither this circle nor the ellipse below may add points. From (30, 0) this one, with radius
    // 15, would otherwise give two more.
    addCircle({0, 0}, 30, hiddenLayer);
    auto ellipse = newShape();
    ellipse->drawEllipsePath({0, 0}, 40, 30);
    add(std::move(ellipse));

    struct Case {
        TPointF from;
        size_t points;
    };
    for (const Case c : {Case{{30, 0}, 2}, Case{{0, -25}, 2}, Case{{10, 0}, 1}, Case{{3, 4}, 0},
                         Case{{0, 0}, 0}}) {
        // Tangent points are added to those already collected, so without clearing, the second
        // case would count 4 instead of 2.
        editor().Snap().clearSnapPoints();
        snapping().addTangentSnapPoints(c.from);
        const std::vector<TPointF>& points = editor().Snap().snapPoints();
        ASSERT_EQ(points.size(), c.points) << c.from.x << "," << c.from.y;
        for (const TPointF& t : points) {
            // On the circle, and the radius to it is square to the tangent.
            EXPECT_NEAR(TPointF(t).length(), 10.0, 1e-4);
            // From (30, 0) the tangent points are about (3.33, ±9.43), giving 3.33 * 26.67 - 9.43
            // * 9.43, which is 0 up to rounding.
            const double dot =
                double(t.x) * (double(c.from.x) - t.x) + double(t.y) * (double(c.from.y) - t.y);
            EXPECT_NEAR(dot, 0.0, 1e-3);
        }
    }
}

TEST_F(PointQueriesTest, GripPointsNearAPointAreThoseOfTheNearestShapeThinned)
{
    addLine({0, 0}, {4, 0});    // grip points 1 mm (10 pixels) apart
    addLine({0, 10}, {40, 10}); // 10 mm apart
    // Starts as true so that the check for false proves the query wrote it.
    bool isOtherOrText = true;
    EXPECT_EQ(snapping().getGripPointsNear({1.2f, 0.5f}, isOtherOrText),
              (std::vector<TPointF>{{0, 0}, {2, 0}, {4, 0}}));
    EXPECT_FALSE(isOtherOrText);
    // The query has no distance limit: this point is 460 mm beyond the line's end. At 100 pixels
    // apart, none of the five points is thinned out.
    EXPECT_EQ(snapping().getGripPointsNear({500, 11}, isOtherOrText).size(), 5u);

    // At a template path only its nearest point.
    addPolyline({{20, 20}, {30, 20}, {30, 30}});
    EXPECT_EQ(snapping().getGripPointsNear({29, 29}, isOtherOrText),
              (std::vector<TPointF>{{30, 30}}));
    EXPECT_TRUE(isOtherOrText);

    // Selected shapes offer none while shapes or ends are dragged; hidden layers never.
    setUp(drawing().at(1)->ID()).SetSelected(true);
    snapping().Gestures().EdgeDragging = true;
    // The selected second line is nearest, about 5.4 mm away, but is passed over while an end is
    // dragged. The answer is the first line's three thinned points.
    EXPECT_EQ(snapping().getGripPointsNear({5, 8}, isOtherOrText).size(), 3u);
    snapping().Gestures().EdgeDragging = false;
    setLayerVisible(0, false);
    EXPECT_TRUE(snapping().getGripPointsNear({5, 8}, isOtherOrText).empty());
}

TEST_F(PointQueriesTest, DistIfWithin)
{
    // The limit is inclusive and the order of the values does not matter. Beyond it the result is
    // -1, which no real distance can be.
    EXPECT_FLOAT_EQ(TSnapping::distIfWithin(2, 5, 3), 3);
    EXPECT_FLOAT_EQ(TSnapping::distIfWithin(5, 2, 3), 3);
    EXPECT_FLOAT_EQ(TSnapping::distIfWithin(2, 5.5f, 3), -1);
}

} // namespace
