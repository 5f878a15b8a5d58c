#include "editor/EditorControls.h"
#include "editor/document/Document.h"
#include "editor/tools/DistMarkLineTool.h"
#include "editor/tools/DrawingToolFixture.h"
#include "editor/view/ViewTransform.h"
#include "model/geometry/Geometry.h"
#include "platform/RecordingCanvas.h"

#include <cmath>

namespace {

// Marks 3 mm long at 3 mm from the origin (the panel's defaults).
class DistMarkLineToolTest : public DrawingToolFixture {
  protected:
    DistMarkLineToolTest() { press(TDistMarkLineTool::toolName()); }
    TDistMarkLineTool& marking() { return tool<TDistMarkLineTool>(); }
    int addLine(TPointF a, TPointF b)
    {
        auto line = newTestShape();
        line->drawLinePath(a, b);
        return addThroughEdit(editor(), std::move(line)).ID();
    }
    // A click where no snap point is shown.
    void plainClickAt(const TPointF& mm)
    {
        const TPointF px = editor().View().realToScreen(mm);
        editor().pboxMouseDown(TMouseButton::Left, {}, px.x, px.y);
        editor().pboxMouseUp(TMouseButton::Left, {}, px.x, px.y);
    }
    TPointF middleOf(const TKV_Path& mark) { return (mark.StartPt() + mark.EndPt()) * 0.5f; }
};

TEST_F(DistMarkLineToolTest, MarksAtTheDistanceAlongALineInOneUndoStep)
{
    addLine({10, 20}, {50, 20});
    const int shapes = shapeCount();
    const int steps = undoSteps();
    clickAt({10, 20});
    EXPECT_EQ(marking().clickedPoints().size(), 1u);
    EXPECT_EQ(undoSteps(), steps);
    plainClickAt({20, 20.5f});

    ASSERT_EQ(shapeCount(), shapes + 1);
    expectNear(lastShape().StartPt(), {13, 21.5f});
    expectNear(lastShape().EndPt(), {13, 18.5f});
    EXPECT_EQ(undoSteps(), steps + 1);
    EXPECT_TRUE(marking().clickedPoints().empty());
}

TEST_F(DistMarkLineToolTest, NoPhantomMeetingPointAtTheDrawingsOrigin)
{
    addLine({-20, 0}, {20, 0});
    clickAt({-20, 0});
    plainClickAt({-5, 0.5f});
    ASSERT_TRUE(lastShape().is(TShapeKind::Line));
    expectNear(middleOf(lastShape()), {-17, 0});
}

TEST_F(DistMarkLineToolTest, MarksAlongAnArcAndAcrossAJoint)
{
    auto arc = newTestShape();
    arc->drawArcPath({100, 100}, {10, 10}, {110, 100}, {100, 110}, 90);
    addThroughEdit(editor(), std::move(arc));
    clickAt({110, 100});
    plainClickAt({108, 104});
    const TPointF onArc = middleOf(lastShape());
    EXPECT_NEAR(distanceOf(onArc, {110, 100}), 3, 0.02);
    EXPECT_NEAR(distanceOf(onArc, {100, 100}), 10, 0.02);
    EXPECT_GT(onArc.y, 100);

    // From the free end of an L, 25 mm reach past the joint onto the second line.
    addLine({10, 20}, {30, 20});
    addLine({30, 20}, {30, 50});
    editor().Controls().nbMarkingDistance = 25;
    clickAt({10, 20});
    plainClickAt({31, 36});
    // The circle is flattened to 0.3 mm, so meeting points lie within a hundredth.
    expectNear(middleOf(lastShape()), {30, 35}, 0.01f);
    // From the joint the circle meets both lines; the meeting point nearer the click wins.
    editor().Controls().nbMarkingDistance = 3;
    clickAt({30, 20});
    plainClickAt({30.5f, 25});
    expectNear(middleOf(lastShape()), {30, 23}, 0.01f);
    expectNear(lastShape().StartPt(), {28.5f, 23}, 0.01f);
}

TEST_F(DistMarkLineToolTest, RedLinesAtAnOriginBetweenEndsAreAllRemovedAndNeverRecorded)
{
    // Two lines on top of each other: the origin in their middle lies on both.
    addLine({10, 20}, {50, 20});
    addLine({10, 20}, {50, 20});
    const int shapes = shapeCount();
    const int steps = undoSteps();
    clickAt({30, 20});
    ASSERT_NE(marking().temporaryLines(), nullptr);
    ASSERT_EQ(marking().temporaryLines()->ids().size(), 2u);
    EXPECT_EQ(shapeCount(), shapes + 2);
    EXPECT_EQ(lastShape().Color(), 0xFFFF0000u);
    EXPECT_EQ(undoSteps(), steps);

    plainClickAt({35, 20.5f});
    ASSERT_EQ(shapeCount(), shapes + 1);
    expectNear(middleOf(lastShape()), {33, 20});
    EXPECT_NE(lastShape().Color(), 0xFFFF0000u);
    EXPECT_FALSE(editor().Document().hasTransientShapes());

    // A tool switch takes them away too; undo never brings them back.
    clickAt({30, 20});
    EXPECT_EQ(shapeCount(), shapes + 3);
    press(QStringLiteral("sbSelect"));
    EXPECT_EQ(shapeCount(), shapes + 1);
    editor().actUndoExecute();
    EXPECT_EQ(shapeCount(), shapes);
    editor().actRedoExecute();
    EXPECT_EQ(shapeCount(), shapes + 1);
}

TEST_F(DistMarkLineToolTest, RedLinesStayOutOfSnapshotsTakenWhileTheyShow)
{
    addLine({10, 20}, {50, 20});
    const int shapes = shapeCount();
    editor().Controls().chkDrawFirstPos = true;
    const int steps = undoSteps();
    clickAt({30, 20});
    // The origin's own mark is an undo step; the red line is in the drawing, not in the step.
    EXPECT_EQ(undoSteps(), steps + 1);
    EXPECT_EQ(shapeCount(), shapes + 2);
    // Across the line, not along the red one.
    expectNear(shape(shapes + 1).StartPt(), {30, 21.5f});
    editor().actUndoExecute();
    editor().actRedoExecute();
    EXPECT_EQ(shapeCount(), shapes + 1);
}

TEST_F(DistMarkLineToolTest, ContinuousMarkingGoesOnFromEachMark)
{
    addLine({10, 20}, {50, 20});
    editor().Controls().chkContinuousDistanceMarking = true;
    clickAt({10, 20});
    plainClickAt({15, 20.5f});
    plainClickAt({20, 20.5f});
    expectNear(middleOf(shape(shapeCount() - 2)), {13, 20});
    expectNear(middleOf(lastShape()), {16, 20});
    ASSERT_EQ(marking().clickedPoints().size(), 1u);
    expectNear(marking().clickedPoints().front(), {16, 20});
}

TEST_F(DistMarkLineToolTest, PreviewShowsTheMarkAClickWouldPlace)
{
    addLine({10, 20}, {50, 20});
    clickAt({10, 20});
    const int shapes = shapeCount();
    moveTo({20, 20.5f});
    TRecordingCanvas canvas;
    marking().paintPreview(canvas);
    EXPECT_EQ(shapeCount(), shapes);
    const auto lines = canvas.entriesOf(TCanvasCall::DrawLine);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NEAR(lines[0]->Points[0].x(), 130, 0.01);
    EXPECT_NEAR(lines[0]->Points[0].y(), 215, 0.01);
    EXPECT_NEAR(lines[0]->Points[1].y(), 185, 0.01);
}

} // namespace
