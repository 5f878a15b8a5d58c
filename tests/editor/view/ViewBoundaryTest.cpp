/*
 * Checks the bounding box computed over a list of shapes or a whole drawing, and the cache that
 * keeps one box per group. Small helpers build shapes from a few points, so each expected box can
 * be read off the coordinates. The cache is not told about edits: whoever changes a shape has to
 * remove its group's entry before asking again.
 */
#include "editor/view/ViewBoundary.h"

#include "model/drawing/ShapeList.h"
#include "model/shape/KV_Path.h"

#include "common/TestSupport.h"

#include <gtest/gtest.h>

namespace {

// A shape without any outline; callers add points, or use it as it is for the empty case.
std::unique_ptr<TKV_Path> makeShape()
{
    return std::make_unique<TKV_Path>(0, 0xFFFFFFFFu, 1.0f, TStrokeDash::Solid, -1);
}

// An open polyline through the points (a template path).
std::unique_ptr<TKV_Path> makePolyline(std::initializer_list<TPointF> points, int groupId = 0)
{
    auto shape = makeShape();
    TPathData data;
    for (const TPointF& p : points) {
        // The first point starts the outline and the others continue it, which leaves an empty
        // list with no outline at all.
        if (data.IsEmpty())
            data.MoveTo(p);
        else
            data.LineTo(p);
    }
    shape->setData(data);
    shape->setGroupID(groupId);
    return shape;
}

} // namespace

TEST(BoundaryOfShapes, IsEmptyWithoutPoints)
{
    // Both forms of the function, for a plain list and for a drawing, give the zero rectangle when
    // there is nothing to measure.
    EXPECT_EQ(getBoundaryOfShapes(std::vector<TKV_Path*>{}), TRectF());
    TShapeList drawing;
    drawing.add(makeShape(), 0); // no outline, no grip points
    EXPECT_EQ(getBoundaryOfShapes(drawing), TRectF());
}

TEST(BoundaryOfShapes, StartsAtTheFirstPointAndSpansAllShapes)
{
    TShapeList drawing;
    // A box grown from (0, 0) would wrongly end at (0, 0) here instead of at (-10, -5).
    drawing.add(makePolyline({{-30, -20}, {-10, -5}}), 0); // entirely left of and above (0, 0)
    EXPECT_EQ(getBoundaryOfShapes(drawing), TRectF(-30, -20, -10, -5));

    auto line = makeShape();
    // Drawn upwards, from y 12 to y -8, so the box has to sort the coordinates: top -8, bottom 12.
    line->drawLinePath({40, 12}, {55, -8});
    drawing.add(std::move(line), 0);
    EXPECT_EQ(getBoundaryOfShapes(drawing), TRectF(-30, -20, 55, 12));
    EXPECT_EQ(getBoundaryOfShapes(std::vector<TKV_Path*>{drawing.at(1)}), TRectF(40, -8, 55, 12));
}

// A dot's grip point is its centre; of its outline only line and curve points count, so a stray
// move or close far away does not widen the box.
TEST(BoundaryOfShapes, TakesGripPointsAndOnlyLineAndCurvePointsOfTheOutline)
{
    auto dot = makeShape();
    dot->setShapeType(shapetype::Dot);
    dot->setCenter({0, 0});
    TPathData data;
    data.MoveTo({100, 100});
    data.LineTo({1, 1});
    // All three points of the curve count as given, even where the curve itself does not reach
    // them: (3, -4) sets the right and top edges and (2, 2) the bottom. The left edge, 0, comes
    // from the centre.
    data.CurveTo({3, -4}, {2, 2}, {2, 1});
    data.ClosePath();
    dot->setData(data);
    EXPECT_EQ(getBoundaryOfShapes(std::vector<TKV_Path*>{dot.get()}), TRectF(0, -4, 3, 2));
}

TEST(GroupBoundaryCache, KeepsAGroupsBoxUntilItsEntryIsRemoved)
{
    TShapeList drawing;
    drawing.add(makePolyline({{0, 0}, {10, 10}}, 1), 0);
    drawing.add(makePolyline({{20, 5}, {30, 8}}, 1), 0);
    drawing.add(makePolyline({{-50, -50}, {-40, -40}}, 2), 0);
    // Lies far outside both groups, so a box that took in shapes of other groups would be
    // noticeably larger.
    drawing.add(makePolyline({{100, 100}, {110, 110}}, 0), 0);

    TGroupBoundaryCache cache;
    // The union of (0, 0, 10, 10) and (20, 5, 30, 8).
    EXPECT_EQ(cache.getGroupBoundary(drawing, 1), TRectF(0, 0, 30, 10));
    EXPECT_EQ(cache.getGroupBoundary(drawing, 2), TRectF(-50, -50, -40, -40));

    // Moves the first shape's left edge from 0 to -5 behind the cache's back. The old box must
    // come back until group 1 is removed, and the next request then computes it afresh.
    drawing.at(0)->editData().Translate(-5, 0);
    EXPECT_EQ(cache.getGroupBoundary(drawing, 1), TRectF(0, 0, 30, 10)); // kept
    cache.remove(1);
    EXPECT_EQ(cache.getGroupBoundary(drawing, 1), TRectF(-5, 0, 30, 10));
    EXPECT_EQ(cache.getGroupBoundary(drawing, 2), TRectF(-50, -50, -40, -40));
}
