/*
 * Covers turning and scaling the selection by action, typed angle, mouse wheel and keyboard. Each
 * test selects shapes, may fix a centre or queue an answer, triggers the command and then reads
 * the geometry, undo count or status text. Actions and key presses record a step each, while wheel
 * notches add up until Ctrl is released. Positive angles turn clockwise, with y growing downwards.
 */
#include "drafting/transform/TransformFixture.h"

#include "editor/Editor.h"
#include "editor/document/Document.h"
#include "editor/selection/Selection.h"
#include "editor/status/StatusInfo.h"

#include <Qt>

namespace {

class RotateCommandTest : public TransformFixture {};

TEST_F(RotateCommandTest, LineTurnsAboutItsMidpointAndStepsReuseTheCentre)
{
    // Turned by 5 degrees clockwise about (5, 0).
    const TPointF start(5 - 5 * 0.9961947f, -5 * 0.0871557f);
    // The factors are the cosine and sine of 5 degrees, which puts this end at about (9.981,
    // 0.436).
    const TPointF end(5 + 5 * 0.9961947f, 5 * 0.0871557f);
    struct Case {
        const char* action;
        int presses;
    };
    // Five presses of 1 degree must land where one press of 5 degrees does, yet each press is an
    // undo step of its own.
    for (const Case c : {Case{"actRotateCW5Deg", 1}, Case{"actRotateCW1Deg", 5}}) {
        SCOPED_TRACE(c.action);
        TKV_Path& line = addLine({0, 0}, {10, 0});
        select({&line});
        const int steps = undoSteps();
        for (int i = 0; i < c.presses; ++i)
            ASSERT_TRUE(run(c.action));
        expectNear(line.StartPt(), start);
        expectNear(line.EndPt(), end);
        EXPECT_EQ(undoSteps(), steps + c.presses);
        editor().Selection().deselectAll();
    }
}

TEST_F(RotateCommandTest, EllipseMovesAboutTheCentreSetByHandAndKeepsItsSize)
{
    TKV_Path& ellipse = addEllipse({10, 0}, 6, 4);
    select({&ellipse});
    setRotationCentre({0, 0});
    // The answer is queued first because the action asks its question while it runs.
    host().inputAnswers.push_back(QStringLiteral("90"));
    run("actSpecifyRotationAngle");
    expectNear(ellipse.storedCenter(), {0, 10});
    // A quarter turn carries the centre from (10, 0) to (0, 10), but width and height are not
    // swapped.
    EXPECT_EQ(ellipse.Width(), 6);
    EXPECT_EQ(ellipse.Height(), 4);
}

TEST_F(RotateCommandTest, NothingToTurnChangesNothingAndSaysSo)
{
    // The fixture's addArc takes one radius for both axes, so this arc with radii 10 and 5 is
    // built by hand.
    TKV_Path& ellipticArc = add([] {
        auto arc = newTestShape();
        arc->drawArcPath({0, 0}, {10, 5}, {10, 0}, {0, 5}, 90);
        return arc;
    }());
    const TPointF arcEnd = ellipticArc.EndPt();
    struct Case {
        const char* name;
        bool selectArc;
    };
    for (const Case c : {Case{"empty selection", false}, Case{"elliptic arc", true}}) {
        SCOPED_TRACE(c.name);
        ellipticArc.SetSelected(c.selectArc);
        // Cleared in each case, so that the message left by the case before cannot satisfy the
        // check below.
        editor().Status().setStatusText(QString());
        const int steps = undoSteps();
        run("actRotateCW5Deg");
        EXPECT_EQ(undoSteps(), steps);
        EXPECT_EQ(statusText(),
                  QStringLiteral(
                      "In the current version, only certain shapes can be rotated/scaled."));
        EXPECT_TRUE(ellipticArc.EndPt().isExactly(arcEnd));
    }
    // An empty selection fixes no centre at the origin for the steps that follow.
    editor().Selection().deselectAll();
    run("actRotateCW1Deg");
    EXPECT_FALSE(editor().Selection().RotationCentre().Specified);
}

TEST_F(RotateCommandTest, HolesAloneTurnInPlace)
{
    TKV_Path& first = addHole({0, 0}, 10);
    TKV_Path& second = addHole({10, 0}, 20);
    select({&first, &second});
    run("actRotateCW5Deg");
    // Each hole gains 5 degrees about its own centre. A turn about their common middle (5, 0)
    // would have moved both centres.
    EXPECT_EQ(first.Rotation(), 15);
    EXPECT_EQ(second.Rotation(), 25);
    expectNear(first.storedCenter(), {0, 0});
    expectNear(second.storedCenter(), {10, 0});
}

TEST_F(RotateCommandTest, IntersectionsFollowTheTurnedShapes)
{
    TKV_Path& a = addLine({0, 0}, {10, 10});
    TKV_Path& b = addLine({0, 10}, {10, 0});
    // This line stays unselected and crosses both diagonals, so the records must be right between
    // turned shapes as well as between a turned and a resting one.
    addLine({-5, 5}, {15, 5});
    select({&a, &b});
    run("actRotateCCW5Deg");
    host().inputAnswers.push_back(QStringLiteral("33"));
    run("actSpecifyRotationAngle");
    expectIntersectionsUpToDate();
}

TEST_F(RotateCommandTest, WheelStepsAreRecordedAsOneWhenTheKeyIsReleased)
{
    TKV_Path& line = addLine({0, 0}, {10, 0});
    select({&line});
    const int steps = undoSteps();
    for (int notch = 0; notch < 3; ++notch)
        editor().pboxMouseWheel(TShiftStateFlag::Ctrl, 120);
    // Forward turns anticlockwise, one degree per notch.
    EXPECT_NEAR(line.EndPt().y, -5 * std::sin(3 * 3.14159265 / 180), 1e-4);
    // The notches are counted with their sign while they wait to be recorded.
    EXPECT_EQ(editor().Document().RequireSnapshotRotate(), -3);
    editor().pboxMouseWheel(TShiftStateFlag::Ctrl | TShiftStateFlag::Shift, -120);
    // With Shift added the wheel scales by one percent a notch: 10 * 0.99 = 9.9. No undo step
    // exists yet, although the shapes and their intersections are already up to date.
    EXPECT_NEAR(line.calcTotalLength(), 9.9f, 1e-4);
    EXPECT_EQ(editor().Document().RequireSnapshotScale(), -1);
    EXPECT_EQ(undoSteps(), steps);
    expectIntersectionsUpToDate();

    editor().FormKeyUp(Qt::Key_Control, QChar(), {});
    // One step holds the three turns and the scaling together.
    EXPECT_EQ(undoSteps(), steps + 1);
    EXPECT_EQ(editor().Document().RequireSnapshotRotate(), 0);
}

TEST_F(RotateCommandTest, KeysTurnAndScaleTheSelection)
{
    TKV_Path& line = addLine({0, 0}, {10, 0});
    select({&line});
    const int steps = undoSteps();
    // This key turns by 5 degrees clockwise, and Ctrl with the bracket below enlarges by one
    // percent, from 10 to 10.1. Unlike wheel notches, each is recorded at once.
    editor().FormKeyDown(Qt::Key_BraceRight, QChar(u'}'), TShiftStateFlag::Shift);
    EXPECT_NEAR(line.EndPt().y, 5 * 0.0871557f, 1e-4);
    editor().FormKeyDown(Qt::Key_BracketRight, QChar(), TShiftStateFlag::Ctrl);
    EXPECT_NEAR(line.calcTotalLength(), 10.1f, 1e-4);
    EXPECT_EQ(undoSteps(), steps + 2);
}

} // namespace
