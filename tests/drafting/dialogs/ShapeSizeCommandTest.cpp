/*
 * Runs the shape-size command on lines, ellipses and arcs and checks the resulting geometry and
 * the undo count. The first selected shape decides the dialog page and the values shown, and the
 * scripted dialog then edits those values or leaves them alone. A test therefore adds its shapes
 * in a deliberate order, sets the script before running the action, and compares undo counts to
 * tell a real change from an answer that must be ignored.
 */
#include "drafting/dialogs/MeasureFixture.h"

#include "editor/document/Document.h"
#include "editor/selection/Selection.h"
#include "model/geometry/Geometry.h"

namespace {

float lengthOf(const TKV_Path& line)
{
    return distanceOf(line.StartPt(), line.EndPt());
}

TEST_F(MeasureFixture, LinesTakeTheEnteredLengthAndKeepTheirMoreConnectedEnd)
{
    const int a = addLine({0, 0}, {10, 0});
    const int b = addLine({0, 10}, {20, 10});
    // A crossing line through b's end makes that end the one to keep.
    addLine({20, 5}, {20, 15}, false);
    const int c = addLine({0, 20}, {0, 50});
    const int steps = undoSteps();

    run("actEditShapeSize"); // OK without editing
    ASSERT_EQ(m_sizeDialog.shown.size(), 1u);
    EXPECT_EQ(m_sizeDialog.shown[0].page, TShapeSizePage::LineLength);
    EXPECT_DOUBLE_EQ(m_sizeDialog.shown[0].nbLineLength, 10);
    EXPECT_EQ(undoSteps(), steps);
    // The box showed 10, the length of the first line. An untouched box must not pass that length
    // on to the other selected lines.
    EXPECT_FLOAT_EQ(lengthOf(shape(b)), 20);

    m_sizeDialog.edit = [](TShapeSizeValues& v) { v.nbLineLength = 25; };
    run("actEditShapeSize");
    EXPECT_EQ(undoSteps(), steps + 1);
    // One entered length applies to all three selected lines, within the single undo step checked
    // above.
    for (const int id : {a, b, c})
        EXPECT_NEAR(lengthOf(shape(id)), 25, 1e-4) << id;
    EXPECT_EQ(shape(a).StartPt(), TPointF(0, 0));
    EXPECT_EQ(shape(b).EndPt(), TPointF(20, 10));
    // The kept end is (20, 10), so the start moves to 20 - 25 = -5. Lines a and c have no crossing
    // line and keep their start.
    EXPECT_NEAR(shape(b).StartPt().x, -5, 1e-4);
    EXPECT_EQ(shape(c).StartPt(), TPointF(0, 20));
}

TEST_F(MeasureFixture, TheShownRoundingOfAnUneditedBoxIsNoChange)
{
    // The length differs from its displayed form, 10.0, by less than the box can show, so
    // comparing the answer with the exact length would wrongly count as an edit.
    const int line = addLine({0, 0}, {10.004f, 0});
    // The dialog hands back the value as its box shows it.
    m_sizeDialog.edit = [](TShapeSizeValues& v) { v.nbLineLength = 10.0; };
    const int steps = undoSteps();
    run("actEditShapeSize");
    EXPECT_EQ(undoSteps(), steps);
    EXPECT_FLOAT_EQ(shape(line).EndPt().x, 10.004f);
}

TEST_F(MeasureFixture, EllipsesBecomeCirclesOfTheEnteredDiameter)
{
    const int ellipse = addEllipse({30, 0}, 10, 6);
    const int line = addLine({0, 0}, {5, 0});
    const int steps = undoSteps();
    run("actEditShapeSize");
    EXPECT_EQ(m_sizeDialog.shown.back().page, TShapeSizePage::Ellipse);
    EXPECT_EQ(undoSteps(), steps);
    // An ellipse of 10 by 6 is not made round by a plain OK; that takes an edited value.
    EXPECT_FLOAT_EQ(shape(ellipse).Height(), 6);
    // The line is of another type than the first shape: deselected, kept.
    EXPECT_FALSE(shape(line).Selected());

    // Only the X length is edited, yet width and height both become 12 about the unchanged centre.
    m_sizeDialog.edit = [](TShapeSizeValues& v) { v.nbEllipseXlen = 12; };
    run("actEditShapeSize");
    EXPECT_EQ(undoSteps(), steps + 1);
    EXPECT_FLOAT_EQ(shape(ellipse).Width(), 12);
    EXPECT_FLOAT_EQ(shape(ellipse).Height(), 12);
    EXPECT_EQ(shape(ellipse).storedCenter(), TPointF(30, 0));
    EXPECT_FLOAT_EQ(lengthOf(shape(line)), 5);
}

TEST_F(MeasureFixture, ArcsTakeSweepAndRadiusAboutTheirCentre)
{
    // The arc starts with sweep 90 and radius 10, so {90, 10} equals what is there. Sweeps of 0
    // and of a full turn either way are refused as a whole: the radius 5 entered with them is not
    // applied either.
    const struct {
        double sweep;
        double radius;
        bool changes;
    } cases[] = {
        {-45, 10, true}, {90, 12, true},  {90, 10, false},
        {0, 5, false},   {360, 5, false}, {-360, 5, false},
    };
    for (const auto& c : cases) {
        const int arc = addArc({5, 5}, 10, {15, 5}, {5, 15}, 90);
        const int steps = undoSteps();
        m_sizeDialog.edit = [&c](TShapeSizeValues& v) {
            EXPECT_EQ(v.page, TShapeSizePage::Arc);
            v.nbArcAngle = c.sweep;
            v.nbArcRadius = c.radius;
        };
        run("actEditShapeSize");
        const TKV_Path& after = shape(arc);
        EXPECT_EQ(undoSteps(), steps + (c.changes ? 1 : 0)) << c.sweep;
        if (c.changes) {
            EXPECT_FLOAT_EQ(after.SweepAngle(), float(c.sweep));
            // For an arc, Width holds the radius, not the diameter.
            EXPECT_FLOAT_EQ(after.Width(), float(c.radius));
            EXPECT_EQ(after.storedCenter(), TPointF(5, 5));
            // The start keeps its direction from the centre and only slides along it: radius 12
            // puts it at (17, 5). The end follows by turning that start through the sweep, which
            // for 90 degrees gives (5, 17).
            EXPECT_NEAR(after.StartPt().x, 5 + c.radius, 1e-4);
            EXPECT_NEAR(after.StartPt().y, 5, 1e-4);
            const TPointF end = rotatePoint(after.StartPt(), {5, 5}, float(c.sweep));
            EXPECT_NEAR(after.EndPt().x, end.x, 1e-4);
            EXPECT_NEAR(after.EndPt().y, end.y, 1e-4);
        } else {
            EXPECT_FLOAT_EQ(after.SweepAngle(), 90) << c.sweep;
            EXPECT_FLOAT_EQ(after.Width(), 10) << c.sweep;
        }
        TDocumentEdit edit(editor().Document());
        edit.remove(arc);
        edit.commit();
    }
}

TEST_F(MeasureFixture, CancelOrNothingSizableChangesNothing)
{
    addLine({0, 0}, {10, 0});
    m_sizeDialog.cancel = true;
    // The script edits the value before the dialog reports cancel, so this shows that edited
    // values are dropped.
    m_sizeDialog.edit = [](TShapeSizeValues& v) { v.nbLineLength = 30; };
    const int steps = undoSteps();
    run("actEditShapeSize");
    EXPECT_EQ(undoSteps(), steps);

    editor().Selection().deselectAll();
    m_sizeDialog.shown.clear();
    run("actEditShapeSize");
    // With nothing selected the dialog is not opened at all.
    EXPECT_TRUE(m_sizeDialog.shown.empty());
}

} // namespace
