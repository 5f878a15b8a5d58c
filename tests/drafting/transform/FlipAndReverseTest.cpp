/*
 * Exercises the flip and reverse actions on selected shapes, and the angle folding that hole
 * rotations depend on. A test adds shapes, selects them, runs an action by name and reads the
 * result from the same shapes, with the undo count showing whether a step was recorded. Tables of
 * cases share one drawing, so each case has to remove or deselect its shapes before the next one
 * starts.
 */
#include "drafting/transform/TransformFixture.h"

#include "editor/Editor.h"
#include "editor/document/Document.h"
#include "editor/selection/Selection.h"
#include "model/transform/HoleRebuild.h"

#include <limits>

namespace {

class FlipAndReverseTest : public TransformFixture {};

TEST_F(FlipAndReverseTest, TwoLinesMirrorAboutTheMiddleOfTheirBoxInOneStep)
{
    struct Case {
        const char* action;
        TPointF a0, a1, b0, b1;
    };
    // The common box runs from (0, 0) to (10, 5), so a horizontal flip maps x to 10 - x and a
    // vertical one maps y to 5 - y. Line b has no width of its own: flipped about its own middle
    // it would stay at x = 0 instead of moving to x = 10.
    const Case cases[] = {
        {"actFlipHorizontally", {10, 0}, {0, 0}, {10, 0}, {10, 5}},
        {"actFlipVertically", {0, 5}, {10, 5}, {0, 5}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        TKV_Path& a = addLine({0, 0}, {10, 0});
        TKV_Path& b = addLine({0, 0}, {0, 5});
        select({&a, &b});
        const int steps = undoSteps();
        ASSERT_TRUE(run(c.action));
        expectNear(a.StartPt(), c.a0);
        expectNear(a.EndPt(), c.a1);
        expectNear(b.StartPt(), c.b0);
        expectNear(b.EndPt(), c.b1);
        EXPECT_EQ(undoSteps(), steps + 1);
        expectIntersectionsUpToDate();
        // The lines are still selected, so they have to go before the next case or they would join
        // its flip.
        TDocumentEdit edit(editor().Document());
        edit.remove(a.ID());
        edit.remove(b.ID());
    }
}

TEST_F(FlipAndReverseTest, HoleAnglesAndArcSweepsMirror)
{
    struct Case {
        float rotation;
        bool horizontally;
        float expected;
    };
    // A horizontal flip gives 180 - angle and a vertical one gives -angle, both brought into one
    // turn. -330, 390 and 3600030 all stand for 30 degrees and must give the same results as 30.
    // An angle of 0 flipped vertically comes out as 360, not 0.
    const Case cases[] = {
        {30, true, 150},      {30, false, 330},     {-330, true, 150},
        {390, false, 330},    {3600030, true, 150}, {0, false, 360},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rotation);
        TKV_Path& hole = addHole({0, 0}, c.rotation);
        TKV_Path& arc = addArc({0, 0}, 5, {5, 0}, {0, 5}, 90);
        select({&hole, &arc});
        run(c.horizontally ? "actFlipHorizontally" : "actFlipVertically");
        EXPECT_FLOAT_EQ(hole.Rotation(), c.expected);
        EXPECT_EQ(arc.SweepAngle(), -90);
        editor().Selection().deselectAll();
    }
}

TEST_F(FlipAndReverseTest, AnglesOfAnySizeAreBroughtIntoOneTurnAtOnce)
{
    EXPECT_EQ(normalizedDegrees(720), 360);
    EXPECT_EQ(normalizedDegrees(-360), 0);
    EXPECT_EQ(normalizedDegrees(-30), 330);
    // Near 1e30 a float is too coarse for subtracting 360 to change it, so taking off one turn at
    // a time would never end. The exact result has no meaning here; it just has to lie within 0 to
    // 360.
    const float huge = normalizedDegrees(1e30f);
    EXPECT_GE(huge, 0);
    EXPECT_LE(huge, 360);
    EXPECT_EQ(normalizedDegrees(std::numeric_limits<float>::infinity()), 0);
}

TEST_F(FlipAndReverseTest, HoleWithoutIronMovesAsItIs)
{
    TKV_Path& line = addLine({0, 0}, {30, 0});
    TKV_Path& hole = addHole({10, 0}, 30, false);
    // Copied before the flip. The outline starts at x = 9.5 and must end up shifted to 19.5; a
    // mirrored outline would start at 20.5, since the box of both shapes has its middle at x = 15.
    const TPointF firstPoint = hole.Data().Points(0).Point;
    select({&line, &hole});
    run("actFlipHorizontally");
    expectNear(hole.storedCenter(), {20, 0});
    expectNear(hole.Data().Points(0).Point, firstPoint + TPointF(10, 0));
    EXPECT_EQ(hole.Rotation(), 30);
}

TEST_F(FlipAndReverseTest, ReversedPathIsOneUndoStep)
{
    TKV_Path& line = addLine({0, 0}, {10, 0});
    TKV_Path& ellipse = addEllipse({20, 0}, 4, 4);
    // The IDs are kept because the shapes are looked up afresh after the undo, rather than through
    // the earlier references.
    const int lineId = line.ID();
    const int ellipseId = ellipse.ID();
    select({&line, &ellipse});
    // Adding the shapes may already have marked the document as changed, so the flag is cleared to
    // let the reversal set it.
    editor().setChanged(false);
    const int steps = undoSteps();
    run("actReversePath");
    expectNear(line.StartPt(), {10, 0});
    EXPECT_EQ(undoSteps(), steps + 1);
    EXPECT_TRUE(editor().Document().IsChanged());

    editor().Document().undo();
    expectNear(drawing().findShapeByID(lineId)->StartPt(), {0, 0});
    // Nothing to reverse: no step.
    editor().Selection().deselectAll();
    TDocumentEdit(editor().Document()).mark(ellipseId)->SetSelected(true);
    const int before = undoSteps();
    run("actReversePath");
    EXPECT_EQ(undoSteps(), before);
}

} // namespace
