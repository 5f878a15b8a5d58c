/*
 * Checks mirroring across a line twice over: as plain geometry on TLineMirror, and through the
 * editor with a selection, an action and a click. Running the action turns selected shapes into
 * symmetry targets, and the next click on a line makes the mirrored copies. The axis is itself a
 * shape of the drawing, so the tests note the shape count and undo depth after set-up and compare
 * later values with those.
 */
#include "drafting/transform/TransformFixture.h"

#include "editor/Editor.h"
#include "model/transform/LineMirror.h"

#include <Qt>

namespace {

TEST(LineMirrorTest, MirrorsPointsAndHoleAnglesAcrossTheAxis)
{
    struct Case {
        const char* name;
        TPointF axisStart, axisEnd, point, mirrored;
        float holeAngle;
    };
    // The angle becomes twice the axis angle minus the hole's angle, brought into one turn: 2 * 90
    // - 30 = 150 for a vertical axis, 0 - 30 = 330 for a horizontal one, 2 * 45 - 30 = 60 for the
    // diagonal. The direction in which the axis was drawn must not matter, hence the two vertical
    // cases with equal results.
    const Case cases[] = {
        {"vertical", {20, 0}, {20, 10}, {3.3f, 7}, {36.7f, 7}, 150},
        {"vertical, drawn upwards", {20, 10}, {20, 0}, {3.3f, 7}, {36.7f, 7}, 150},
        {"horizontal", {0, 5}, {10, 5}, {3, 1}, {3, 9}, 330},
        {"45 degrees", {0, 0}, {10, 10}, {1, 0}, {0, 1}, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TLineMirror mirror(c.axisStart, c.axisEnd);
        ASSERT_TRUE(mirror.isValid());
        expectNear(mirror.mirror(c.point), c.mirrored, 1e-5f);
        EXPECT_NEAR(mirror.mirrorRotation(30), c.holeAngle, 1e-4);
    }
    // A vertical axis mirrors exactly.
    EXPECT_TRUE(TLineMirror({20, 0}, {20.000001f, 10}).mirror({3.3f, 7}).isExactly(
        {float(2 * 20.0 - 3.3f), 7}));
    // Two equal end points give no direction, so there is no axis to mirror across.
    EXPECT_FALSE(TLineMirror({1, 1}, {1, 1}).isValid());
}

class LineSymmetryTest : public TransformFixture {
  protected:
    // The axis x = 20 from y = -10 to 10; clicked at (20, 5) mm.
    LineSymmetryTest() : axis(addLine({20, -10}, {20, 10})) {}

    // At 10 pixels per mm, pixel (200, 50) lies on the axis between its ends. Press and release
    // share one point, so this is a click and not a drag.
    void clickAxis()
    {
        editor().pboxMouseDown(TMouseButton::Left, {}, 200, 50);
        editor().pboxMouseUp(TMouseButton::Left, {}, 200, 50);
    }
    int countShapes() { return drawing().Count(); }

    TKV_Path& axis;
};

TEST_F(LineSymmetryTest, TargetsGetMirroredCopiesAcrossTheClickedLine)
{
    TKV_Path& line = addLine({0, 0}, {10, 0});
    TKV_Path& arc = addArc({0, 20}, 5, {5, 20}, {0, 25}, 90);
    TKV_Path& h1 = addHole({0, 30}, 30);
    TKV_Path& h2 = addHole({5, 30}, 30);
    TKV_Path& h3 = addHole({10, 30}, 30);
    // The links run both ways along h1, h2, h3, but h3 is left out of the selection. The forward
    // link of h2 therefore leads out of the mirrored set.
    h1.setNextStitchID(h2.ID());
    h2.setPrevStitchID(h1.ID());
    h2.setNextStitchID(h3.ID());
    h3.setPrevStitchID(h2.ID());
    select({&line, &arc, &h1, &h2});
    const int shapes = countShapes();
    const int steps = undoSteps();

    ASSERT_TRUE(run("actLineSymmetry"));
    EXPECT_TRUE(line.IsSymmetryTarget());
    EXPECT_FALSE(line.Selected());
    clickAxis();

    // The copies follow the existing shapes in the order line, arc, h1, h2, so copy k is found at
    // index shapes + k.
    ASSERT_EQ(countShapes(), shapes + 4);
    EXPECT_EQ(undoSteps(), steps + 1);
    const TKV_Path& lineCopy = *drawing().at(shapes);
    // Across x = 20 each x becomes 40 - x and y stays: 0 gives 40 and 10 gives 30.
    expectNear(lineCopy.StartPt(), {40, 0});
    expectNear(lineCopy.EndPt(), {30, 0});
    const TKV_Path& arcCopy = *drawing().at(shapes + 1);
    expectNear(arcCopy.storedCenter(), {40, 20});
    expectNear(arcCopy.StartPt(), {35, 20});
    // Mirroring reverses the sense of turning, so the sweep changes its sign while its size stays
    // exact.
    EXPECT_EQ(arcCopy.SweepAngle(), -90);
    const TKV_Path& h1Copy = *drawing().at(shapes + 2);
    const TKV_Path& h2Copy = *drawing().at(shapes + 3);
    expectNear(h1Copy.storedCenter(), {40, 30});
    EXPECT_NEAR(h1Copy.Rotation(), 150, 1e-4);
    // Links stay within the mirrored holes.
    EXPECT_EQ(h1Copy.PrevStitchID(), -1);
    EXPECT_EQ(h1Copy.NextStitchID(), h2Copy.ID());
    EXPECT_EQ(h2Copy.PrevStitchID(), h1Copy.ID());
    EXPECT_EQ(h2Copy.NextStitchID(), -1);
    // The sources stay as they were, unmarked and unselected; only the copies are selected.
    expectNear(line.StartPt(), {0, 0});
    for (int i = 0; i < countShapes(); ++i) {
        EXPECT_FALSE(drawing().at(i)->IsSymmetryTarget());
        EXPECT_EQ(drawing().at(i)->Selected(), i >= shapes) << i;
    }
    expectIntersectionsUpToDate();
    // The mode is over: the next click selects.
    clickAxis();
    EXPECT_TRUE(axis.Selected());
}

TEST_F(LineSymmetryTest, ClickOffAnyLineKeepsTheModeAndEscEndsIt)
{
    TKV_Path& line = addLine({0, 0}, {10, 0});
    TKV_Path& circle = addEllipse({60, 40}, 10, 10);
    select({&line});
    run("actLineSymmetry");
    const int shapes = countShapes();
    const int steps = undoSteps();
    // In millimetres these are (65, 40), on the rim of the circle, and (70, 55), on empty canvas.
    // Neither hits a line, so neither may select anything or use up the targets.
    for (const TPointF px : {TPointF(650, 400), TPointF(700, 550)}) {
        editor().pboxMouseDown(TMouseButton::Left, {}, px.x, px.y);
        editor().pboxMouseUp(TMouseButton::Left, {}, px.x, px.y);
    }
    EXPECT_FALSE(circle.Selected());
    EXPECT_TRUE(line.IsSymmetryTarget());
    EXPECT_EQ(countShapes(), shapes);

    // Esc turns the targets back into the selection they came from, and the click on the axis
    // afterwards must no longer copy.
    editor().FormKeyDown(Qt::Key_Escape, QChar(), {});
    EXPECT_FALSE(line.IsSymmetryTarget());
    EXPECT_TRUE(line.Selected());
    EXPECT_EQ(undoSteps(), steps);
    clickAxis();
    EXPECT_EQ(countShapes(), shapes);
}

TEST_F(LineSymmetryTest, NoCopyMeansNoUndoStep)
{
    addLine({0, 0}, {10, 0});
    // The axis is its own single target here. The click still ends the targeting, but with nothing
    // copied it must not leave an empty undo step.
    select({&axis});
    run("actLineSymmetry");
    const int steps = undoSteps();
    clickAxis();
    EXPECT_EQ(undoSteps(), steps);
    EXPECT_FALSE(axis.IsSymmetryTarget());
}

} // namespace
