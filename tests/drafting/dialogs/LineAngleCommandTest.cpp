/*
 * Drives the line-angle and the move-or-copy commands by action name in a started editor, and
 * tests turnOntoAxis as a plain function. A command test adds selected lines, stores an edit
 * script in a scripted dialog and then runs the action, which calls the script while it executes.
 * Results are read back by shape id or list position, and the undo count taken just before the run
 * shows whether the command recorded exactly one step or none.
 */
#include "drafting/dialogs/LineAxisCommand.h"
#include "drafting/dialogs/MeasureFixture.h"
#include "editor/document/Document.h"
#include "editor/selection/Selection.h"

#include "model/geometry/Geometry.h"

#include <cmath>

namespace {

// The unsigned angle at the shared corner between the two lines.
float angleAt(const TKV_Path& a, const TKV_Path& b, TPointF corner)
{
    // The vector points from the end nearer the corner to the farther one, so the drawing
    // direction does not matter: for (0, 10) to (0, 0) with the corner at the origin, the start is
    // farther and the result is (0, 10).
    const auto away = [&corner](const TKV_Path& line) {
        return distanceOf(line.StartPt(), corner) < distanceOf(line.EndPt(), corner)
                   ? line.EndPt() - line.StartPt()
                   : line.StartPt() - line.EndPt();
    };
    return calcAngleBetween(away(a), away(b));
}

TEST_F(MeasureFixture, TheLineWithTheLargerIdTurnsToTheEnteredAngle)
{
    for (const double entered : {60.0, -60.0, 135.0}) {
        editor().Selection().deselectAll();
        const int first = addLine({0, 0}, {10, 0});
        const int second = addLine({0, 10}, {0, 0}); // drawn towards the corner
        m_sizeDialog.edit = [entered](TShapeSizeValues& v) {
            EXPECT_EQ(v.page, TShapeSizePage::LineAngle);
            EXPECT_NEAR(v.nbLineAngle, 90, 1e-4);
            v.nbLineAngle = entered;
        };
        const int steps = undoSteps();
        run("actEditLineAngle");
        EXPECT_EQ(undoSteps(), steps + 1) << entered;
        const TKV_Path& moved = shape(second);
        EXPECT_EQ(shape(first).EndPt(), TPointF(10, 0));
        // The line was drawn with its end at the corner but comes back starting there, so the
        // command also reverses a line that ran towards the corner.
        EXPECT_EQ(moved.StartPt(), TPointF(0, 0)) << entered;
        EXPECT_NEAR(distanceOf(moved.StartPt(), moved.EndPt()), 10, 1e-4) << entered;
        // angleAt has no sign, so -60 is compared as 60; the side is checked separately through y,
        // about 8.66 for 60 and -8.66 for -60.
        EXPECT_NEAR(angleAt(shape(first), moved, {0, 0}), std::fabs(entered), 1e-3) << entered;
        // A positive angle stays on the side the line was on; a negative one crosses over.
        EXPECT_EQ(moved.EndPt().y > 0, entered > 0) << entered;
        // Both lines go before the next pass, so that its new pair does not meet old lines at the
        // same corner. The undo count is read again in each pass for the same reason.
        TDocumentEdit edit(editor().Document());
        edit.remove(first);
        edit.remove(second);
        edit.commit();
    }
}

TEST_F(MeasureFixture, TheLineWithTheLessConnectedFarEndTurns)
{
    const int first = addLine({0, 10}, {0, 0}); // its far end (0, 10) is free
    const int second = addLine({0, 0}, {10, 0});
    // Both lines pass through (10, 0) at their middle, and they stay unselected because the
    // command needs exactly two selected lines.
    addLine({10, -5}, {10, 5}, false); // two lines at second's far end
    addLine({5, -5}, {15, 5}, false);
    m_sizeDialog.edit = [](TShapeSizeValues& v) { v.nbLineAngle = 45; };
    run("actEditLineAngle");
    // The line with the larger id stays put here: the connections at its far end outweigh the id
    // rule, which decides when both far ends are free.
    EXPECT_EQ(shape(second).EndPt(), TPointF(10, 0));
    EXPECT_EQ(shape(first).StartPt(), TPointF(0, 0));
    EXPECT_NEAR(angleAt(shape(first), shape(second), {0, 0}), 45, 1e-3);
}

TEST_F(MeasureFixture, AnUneditedAngleOrAWrongSelectionChangesNothing)
{
    addLine({0, 0}, {10, 0});
    addLine({0, 0}, {7, 7});
    int steps = undoSteps();
    run("actEditLineAngle");
    // No edit script is set, so the dialog answers OK with the 45 degrees it was given, and an OK
    // without a change must not record a step.
    EXPECT_NEAR(m_sizeDialog.shown.back().nbLineAngle, 45, 1e-3);
    EXPECT_EQ(undoSteps(), steps);
    EXPECT_TRUE(m_started.host.messages.isEmpty());

    // Parallel lines, lines apart, one line: the error message and nothing else.
    const std::vector<std::pair<TPointF, TPointF>> others = {{{10, 0}, {20, 0}},
                                                             {{30, 30}, {40, 30}}};
    // The first pair meets at (10, 0) but is parallel; the second has no common end. Lines of
    // earlier passes stay in the document and are only deselected.
    for (const auto& [a, b] : others) {
        editor().Selection().deselectAll();
        addLine({0, 0}, {10, 0});
        addLine(a, b);
        m_sizeDialog.shown.clear();
        steps = undoSteps();
        run("actEditLineAngle");
        EXPECT_TRUE(m_sizeDialog.shown.empty());
        EXPECT_EQ(undoSteps(), steps);
        ASSERT_FALSE(m_started.host.messages.isEmpty());
        EXPECT_EQ(m_started.host.messages.back(),
                  QStringLiteral("To specify angle, please select two lines jointed at an end."));
    }
}

TEST(LineAxis, TheTurnBringsTheLineOntoTheAxis)
{
    for (const float degrees : {0.0f, 30.0f, 150.0f, 90.0f, -45.0f, 200.0f, 271.0f}) {
        const TPointF direction = rotateUnitVector({1, 0}, degrees);
        for (const bool horizontal : {true, false}) {
            const float turn = turnOntoAxis(direction * 7, horizontal);
            // An axis can be reached in either direction, so a quarter turn is the most that is
            // needed: 150 degrees is 30 away from the horizontal, not 150. The factor 7 shows that
            // the input need not be a unit vector.
            EXPECT_LE(std::fabs(turn), 90.0f);
            const TPointF after = rotateUnitVector(direction, turn);
            EXPECT_NEAR(horizontal ? after.y : after.x, 0, 1e-4) << degrees << horizontal;
        }
    }
}

TEST_F(MeasureFixture, MoveOrCopyBySetDistance)
{
    for (const bool copy : {false, true}) {
        editor().Selection().deselectAll();
        const int line = addLine({0, 0}, {5, 0});
        m_moveDialog.edit = [copy](TMoveCopyValues& v) {
            v.nbDistanceX = 10;
            v.nbDistanceY = 0;
            v.chkCopyInsteadOfMove = copy;
        };
        const size_t before = editor().PathList().shapes().size();
        run("actMoveOrCopyWithSetDistance");
        // Shapes of the earlier pass remain, so the count is compared with the one taken just
        // before the run.
        EXPECT_EQ(editor().PathList().shapes().size(), before + (copy ? 1 : 0)) << copy;
        const TKV_Path& moved = *editor().PathList().shapes().back();
        EXPECT_EQ(moved.StartPt(), TPointF(10, 0)) << copy;
        EXPECT_EQ(moved.EndPt(), TPointF(15, 0)) << copy;
        // A move also gives the line a new id: the old id is found only after a copy.
        EXPECT_EQ(editor().PathList().findShapeByID(line) != nullptr, copy) << copy;
    }
    // The dialog is shown with the values of its last use.
    EXPECT_DOUBLE_EQ(m_moveDialog.shown.back().nbDistanceX, 10);
}

} // namespace
