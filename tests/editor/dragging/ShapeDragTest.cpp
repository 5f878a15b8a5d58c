// Dragging selected shapes with the mouse, and the paste drag.
#include "editor/dragging/DragFixture.h"
#include "editor/dragging/Dragging.h"
#include "editor/selection/Selection.h"
#include "editor/snapping/Snapping.h"
#include "editor/view/DisplayToggles.h"
#include "platform/RecordingCanvas.h"

#include <algorithm>

namespace {


class ShapeDragTest : public DragFixture {};

TEST_F(ShapeDragTest, AShiftDragThatTurnsFromRightToDownPutsXBack)
{
    const int id = addLine({10, 10}, {20, 10}).ID();
    const int steps = undoSteps();

    drag({15, 10}, {{15.5f, 10}, {25, 10}, {25, 30}}, kShift);

    expectPointNear(byId(id).StartPt(), {10, 30});
    expectPointNear(byId(id).EndPt(), {20, 30});
    EXPECT_EQ(undoSteps(), steps + 1);
    // The grip point that led the drag was no rotation centre of the user's.
    EXPECT_FALSE(editor().Selection().RotationCentre().Specified);
    EXPECT_FALSE(editor().Snapping().Gestures().ShapeDragging);

    editor().actUndoExecute();
    expectPointNear(document().findShapeByID(id)->StartPt(), {10, 10});
}

TEST_F(ShapeDragTest, AQuickFirstMoveStillDragsWhatLayUnderThePress)
{
    const int id = addLine({10, 10}, {20, 10}).ID();
    // The first move arrives 2 mm (20 pixels) below the line, beyond its pick radius.
    drag({15, 10}, {{15, 12}, {15, 20}});
    expectPointNear(byId(id).StartPt(), {10, 20});
    EXPECT_TRUE(byId(id).Selected());
}

TEST_F(ShapeDragTest, TheLeadingPointSnapsToAnotherShapesEndButNotToASelectedOne)
{
    const int a = addLine({10, 10}, {20, 10}).ID();
    // Selected: it moves along and is no target, though it comes nearer than b.
    addLine({29.6f, 10}, {29.6f, 20});
    addLine({30.2f, 10}, {30.2f, 20}, false); // b: its start 2 pixels from where a's end goes

    // Pressed on a's end (no snap point shown there), so that end leads the drag.
    drag({20, 10}, {{20.5f, 10}, {30, 10}});

    expectPointNear(byId(a).EndPt(), {30.2f, 10});
    expectPointNear(byId(a).StartPt(), {20.2f, 10});
}

TEST_F(ShapeDragTest, WithoutALeadingPointTheEndNearestATargetSnapsTheWholeSelection)
{
    const int a = addLine({10, 10}, {20, 10}).ID();
    // Selected, so no target: its end lies 1 pixel from where a's end goes.
    const int c = addLine({30.1f, 10}, {30.1f, 0}).ID();
    addLine({30.2f, 10}, {30.2f, 20}, false); // 2 pixels from there

    // Pasted shapes hang on the mouse without a grip point to lead them.
    hover({50, 50});
    beginPasteDrag(editor());
    hover({60, 50});
    editor().pboxMouseDown(TMouseButton::Left, {}, 600, 500);
    release({60, 50});

    expectPointNear(byId(a).StartPt(), {20.2f, 10});
    expectPointNear(byId(a).EndPt(), {30.2f, 10});
    expectPointNear(byId(c).StartPt(), {40.3f, 10});
}

TEST_F(ShapeDragTest, TheCentreHandleOfACircleSnapsToTheGrid)
{
    const int id = addCircle({20, 20}, 10).ID();

    // Nothing lies under the first move; the circle's centre handle is grabbed.
    drag({20, 20}, {{20.1f, 20.05f}, {27.2f, 31.9f}});

    expectPointNear(byId(id).StartPt(), {27, 32});
    EXPECT_FALSE(editor().Selection().RotationCentre().Specified);
}

TEST_F(ShapeDragTest, ASingleCircleSnapsTangentToALineWithItsGuidePaintedMeanwhile)
{
    const int id = addCircle({20, 20}, 10).ID();
    addLine({0, 30}, {40, 30}, false);

    press({25, 20});
    moveTo({25, 20.5f});
    moveTo({25, 24.6f}); // the circle's bottom 0.4 mm (4 pixels) above the line

    // The guide runs from the centre to the foot on the line, with the violet touch mark.
    TRecordingCanvas overlay;
    editor().paintOverlays(overlay);
    const auto lines = overlay.entriesOf(TCanvasCall::DrawLine);
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const TCanvasEntry* e) {
        return e->Color == 0xFFFF0000 && e->Dash == TStrokeDash::Dot;
    }));
    const auto marks = overlay.entriesOf(TCanvasCall::FillEllipse);
    EXPECT_TRUE(std::any_of(marks.begin(), marks.end(),
                            [](const TCanvasEntry* e) { return e->Color == 0xFFEE82EE; }));

    release({25, 24.6f});
    expectPointNear(byId(id).StartPt(), {20, 25});
    EXPECT_NEAR(byId(id).Width(), 10.0f, 1e-5);
}

TEST_F(ShapeDragTest, AMovedDotTakesTheCurrentDotRadius)
{
    auto dot = newShape();
    dot->drawDotPath({10, 10}, 1.0f);
    const int id = add(std::move(dot)).ID();

    drag({10, 10}, {{10.5f, 10}, {15, 12}});

    expectPointNear(byId(id).StartPt(), {15, 12});
    const float radius = editor().Display().BackgroundColors().StrokeDefs.DotRadius;
    EXPECT_FLOAT_EQ(byId(id).Width(), 2 * radius);
}

TEST_F(ShapeDragTest, TheReleaseFindsTheIntersectionsAgainWithOneUndoStep)
{
    const int moving = addLine({10, 10}, {20, 10}).ID();
    addLine({25, 0}, {25, 20}, false);
    ASSERT_EQ(intersectionCount(), 0);
    const int steps = undoSteps();

    press({15, 10});
    moveTo({15.5f, 10});
    EXPECT_EQ(intersectionCount(), 0);
    moveTo({22, 10});
    release({22, 10});

    EXPECT_EQ(intersectionCount(), 1);
    EXPECT_EQ(undoSteps(), steps + 1);
    expectPointNear(byId(moving).EndPt(), {27, 10});
}

TEST_F(ShapeDragTest, ADragReleasedWhereItStartedKeepsItsIntersectionsWithoutAnUndoStep)
{
    addLine({10, 10}, {30, 10});
    addLine({20, 0}, {20, 20}, false);
    ASSERT_EQ(intersectionCount(), 1);
    const int steps = undoSteps();

    drag({15, 10}, {{15.5f, 10}, {18, 12}, {15, 10}});

    EXPECT_EQ(intersectionCount(), 1);
    EXPECT_EQ(undoSteps(), steps);
}

TEST_F(ShapeDragTest, MovedShapesAreFoundWhereTheyAreWhileTheDragRuns)
{
    // Enough shapes that the broad phase matters; only the selected one moves.
    for (int i = 0; i < 50; ++i)
        addLine({float(i), 50}, {float(i), 60}, false);
    const int id = addLine({10, 10}, {20, 10}).ID();

    press({15, 10});
    moveTo({15.5f, 10});
    // The moves leave the broad phase and the cached static layer as they are.
    const quint64 indexRevision = document().shapeIndex().revision();
    const quint64 staticRevision = editor().StaticRevision();
    moveTo({15, 30});
    EXPECT_EQ(document().shapeIndex().revision(), indexRevision);
    EXPECT_EQ(editor().StaticRevision(), staticRevision);
    const std::vector<const TKV_Path*> hits = editor().Snapping().findShapesAtScreenPos(
        editor().PathList(), false, false, false, true, 150, 300);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits.front()->ID(), id);
    release({15, 30});

    expectPointNear(byId(id).StartPt(), {10, 30});
}

TEST_F(ShapeDragTest, PastedShapesFollowTheMouseWithoutAButtonUntilTheRelease)
{
    const int id = addLine({10, 10}, {20, 10}).ID();
    addLine({40, 0}, {40, 20}, false);
    const int steps = undoSteps();

    hover({50, 50});
    beginPasteDrag(editor());
    hover({60, 55});
    hover({75, 50});
    expectPointNear(byId(id).StartPt(), {35, 10});
    EXPECT_EQ(intersectionCount(), 0);
    editor().pboxMouseDown(TMouseButton::Left, {}, 750, 500);
    release({75, 50});

    expectPointNear(byId(id).StartPt(), {35, 10});
    expectPointNear(byId(id).EndPt(), {45, 10});
    EXPECT_EQ(intersectionCount(), 1);
    EXPECT_EQ(undoSteps(), steps + 1);
    // The next press starts no drag of its own.
    hover({80, 80});
    expectPointNear(byId(id).StartPt(), {35, 10});
}

} // namespace
