// Dragging the ends of selected shapes.
#include "editor/dragging/DragFixture.h"
#include "editor/dragging/EdgeDragPoints.h"
#include "editor/paint/CanvasPainter.h"
#include "editor/snapping/SnapState.h"
#include "editor/snapping/Snapping.h"
#include "editor/view/DisplayToggles.h"
#include "model/geometry/Geometry.h"
#include "platform/RecordingCanvas.h"

#include <algorithm>

namespace {


class EdgeDragTest : public DragFixture {};

TEST_F(EdgeDragTest, AnEndDraggedWithShiftKeepsTheLinesDirectionAndTakesTheCursorsDistance)
{
    TKV_Path& line = addLine({10, 10}, {13, 14}); // 5 mm long, direction (0.6, 0.8)
    const int id = line.ID();
    const int steps = undoSteps();

    // The hover a little off the end shows the end as snap point, so the press grabs the end.
    hover({13.1f, 14.0f});
    ASSERT_TRUE(editor().Snap().StickyExists());
    press({13.1f, 14.0f}, kShift);
    moveTo({13.2f, 14.1f}, kShift); // the first move, near the end, starts the end drag
    // 10 mm from the start, far off the line's direction.
    moveTo({20, 10}, kShift);
    release({20, 10}, kShift);

    expectPointNear(byId(id).StartPt(), {10, 10});
    expectPointNear(byId(id).EndPt(), {16, 18}); // 5 mm beyond the old end
    EXPECT_EQ(undoSteps(), steps + 1);

    editor().actUndoExecute();
    expectPointNear(document().findShapeByID(id)->EndPt(), {13, 14});
}

TEST_F(EdgeDragTest, EndsMeetingAtAJointMoveTogetherInOneUndoStep)
{
    const int a = addLine({10, 10}, {20, 10}).ID();
    const int b = addLine({20, 10}, {20, 20}).ID();
    const int steps = undoSteps();

    hover({20.1f, 10});
    press({20.1f, 10});
    moveTo({20.2f, 10});
    moveTo({25, 15});
    release({25, 15});

    expectPointNear(byId(a).EndPt(), {25, 15});
    expectPointNear(byId(b).StartPt(), {25, 15});
    expectPointNear(byId(b).EndPt(), {20, 20});
    EXPECT_EQ(undoSteps(), steps + 1);
    EXPECT_FALSE(editor().Snapping().Gestures().EdgeDragging);
}

TEST_F(EdgeDragTest, AnEndDragReleasedWhereItWasPressedChangesNothing)
{
    const int id = addLine({10, 10}, {20, 10}).ID();
    const int steps = undoSteps();

    hover({20.1f, 10});
    press({20.1f, 10});
    moveTo({20.15f, 10});
    release({20.1f, 10});

    expectPointNear(byId(id).EndPt(), {20, 10});
    EXPECT_EQ(undoSteps(), steps);
    EXPECT_FALSE(editor().Snapping().Gestures().EdgeDragging);
    // Later moves no longer show a dragged end.
    moveTo({30, 30});
    EXPECT_EQ(editor().Painter().isMoving(id), false);
}

TEST_F(EdgeDragTest, TheDraggedShapeIsPaintedInTheOverlayWhileTheStaticLayerStays)
{
    const int id = addLine({10, 10}, {20, 10}).ID();
    hover({20.1f, 10});
    press({20.1f, 10});
    moveTo({20.2f, 10});
    moveTo({22, 12});
    const quint64 revision = editor().StaticRevision();
    EXPECT_TRUE(editor().Painter().isMoving(id));
    moveTo({24, 14});
    moveTo({25, 15});
    EXPECT_EQ(editor().StaticRevision(), revision);

    // The overlay shows the line to the cursor: from (100, 100) to (250, 150) pixels.
    TRecordingCanvas overlay;
    editor().paintOverlays(overlay);
    const auto lines = overlay.entriesOf(TCanvasCall::DrawLine);
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const TCanvasEntry* e) {
        return e->Points.size() == 2 && e->Points[0] == QPointF(100, 100) &&
               e->Points[1] == QPointF(250, 150);
    }));
    TRecordingCanvas staticLayers;
    editor().paintStaticLayers(staticLayers);
    const auto staticLines = staticLayers.entriesOf(TCanvasCall::DrawLine);
    EXPECT_TRUE(std::none_of(staticLines.begin(), staticLines.end(), [](const TCanvasEntry* e) {
        return e->Points.size() == 2 && e->Points[0] == QPointF(100, 100);
    }));

    release({25, 15});
    EXPECT_FALSE(editor().Painter().isMoving(id));
    EXPECT_GT(editor().StaticRevision(), revision);
}

// An arc about (0, 0) of radius 10 from (10, 0), its end dragged to `angle` degrees.
struct TArcSnapCase {
    float angle;
    bool ctrl;
    float sweep;
};

class ArcSweepSnapTest : public ::testing::TestWithParam<TArcSnapCase> {};

TEST_P(ArcSweepSnapTest, TheAngleBetweenTheEndsSnaps)
{
    const TArcSnapCase c = GetParam();
    TKV_Path arc(0, 0xFF00FFFFu, 1.0f, TStrokeDash::Solid, 1);
    arc.drawArcPath({0, 0}, {10, 10}, {10, 0}, {0, 10}, 90);
    TPointF moving = rotatePoint({10, 0}, {0, 0}, c.angle);

    const float sweep = calcArcSweepFromDrag({10, 0}, moving, false, arc, c.ctrl);

    EXPECT_NEAR(sweep, c.sweep, 1e-3);
    // The moving end lies on the arc's circle at the new sweep.
    expectPointNear(moving, rotatePoint({10, 0}, {0, 0}, c.sweep), 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Angles, ArcSweepSnapTest,
                         ::testing::Values(TArcSnapCase{44.4f, false, 45.0f},
                                           TArcSnapCase{47.05f, false, 47.0f},
                                           TArcSnapCase{46.5f, false, 46.5f},
                                           TArcSnapCase{44.4f, true, 44.4f},
                                           TArcSnapCase{-44.4f, false, 315.0f}));

TEST_F(EdgeDragTest, AnArcEndDraggedWithTheMouseTakesTheSnappedSweep)
{
    editor().actShowHideGridExecute(); // no grid point to snap the cursor to
    ASSERT_FALSE(editor().Display().ShowGrid());
    auto arc = newShape();
    arc->drawArcPath({30, 30}, {10, 10}, {40, 30}, {30, 40}, 90);
    const int id = add(std::move(arc)).ID();
    const TPointF cursor = rotatePoint({40, 30}, {30, 30}, 59.6f);

    hover({30.1f, 40});
    press({30.1f, 40});
    moveTo({30.2f, 40});
    moveTo(cursor);
    release(cursor);

    EXPECT_NEAR(byId(id).SweepAngle(), 60.0f, 1e-3);
    expectPointNear(byId(id).EndPt(), rotatePoint({40, 30}, {30, 30}, 60.0f), 1e-3f);
}

} // namespace
