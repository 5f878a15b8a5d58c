/*
 * Tests the dragging of Bezier control points and the commands that fit the handle of a joined
 * curve to the edited one. Most tests press, move and release the mouse at points in mm, which the
 * fixture converts to pixels, or run a menu action, and then read the shapes, the undo count and
 * the intersection records back from the document. A command from the popup needs a right click on
 * the control point before it, since that click picks the point it works on. The last test calls
 * the handle rules directly, without an editor.
 */
#include "editor/StartedEditor.h"
#include "editor/controlpoints/JointHandles.h"
#include "editor/document/Document.h"
#include "editor/document/IntersectionQueries.h"
#include "editor/paint/CanvasPainter.h"
#include "editor/snapping/Snapping.h"
#include "editor/view/DisplayToggles.h"
#include "editor/view/ViewTransform.h"
#include "model/geometry/Geometry.h"
#include "platform/RecordingCanvas.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Two Bezier curves joined at J = (20, 20): the edited one E ends there with its second control
// point e = (15, 10); the joint curve starts there with its first control point at (30, 20).
// A vertical line at x = 30 crosses the joint curve, so its intersections show whether they
// were found again after a change. 10 pixels per mm, origin at the canvas's top left.
class ControlPointsTest : public ::testing::Test {
  protected:
    // Each shape is added through an edit of its own, so the set-up leaves undo steps behind. That
    // is why the tests compare undoSteps() with a count taken beforehand and not with a fixed
    // number. Only the edited curve is selected.
    ControlPointsTest()
    {
        edited = addCurve({0, 20}, {5, 10}, {15, 10}, {20, 20}, true);
        joint = addCurve({20, 20}, {30, 20}, {35, 30}, {40, 20}, false);
        auto line = newTestShape();
        line->drawLinePath({30, 0}, {30, 40});
        crossing = addThroughEdit(editor(), std::move(line)).ID();
    }

    TEditor& editor() { return *m_started.editor; }
    // The shape for setting a case up: changed in place, no undo step.
    TKV_Path& shape(int id) { return *TDocumentEdit(editor().Document()).amend(id); }
    int undoSteps() { return editor().Document().undoCount(); }
    int addCurve(TPointF start, TPointF cp1, TPointF cp2, TPointF end, bool selected)
    {
        auto curve = newTestShape();
        curve->drawBezierPath(start, cp1, cp2, end);
        curve->SetSelected(selected);
        return addThroughEdit(editor(), std::move(curve)).ID();
    }
    TPointF px(const TPointF& mm) { return editor().View().realToScreen(mm); }
    void press(const TPointF& mm, TShiftState shift = {}, TMouseButton button = TMouseButton::Left)
    {
        editor().pboxMouseDown(button, shift, px(mm).x, px(mm).y);
    }
    void moveTo(const TPointF& mm, TShiftState shift = {})
    {
        editor().pboxMouseMove(shift, px(mm).x, px(mm).y);
    }
    void release(const TPointF& mm, TShiftState shift = {},
                 TMouseButton button = TMouseButton::Left)
    {
        editor().pboxMouseUp(button, shift, px(mm).x, px(mm).y);
    }
    // All three events carry the same shift state. A test that lets go of Shift half way has to
    // call the steps itself.
    void drag(const TPointF& from, const TPointF& to, TShiftState shift = {})
    {
        press(from, shift);
        moveTo(to, shift);
        release(to, shift);
    }
    // The joint curve runs from x = 20 to x = 40, so with the handles used here it crosses the
    // line at x = 30 wherever its first control point lies. An empty result therefore means that
    // its records were dropped and not found again.
    bool jointMeetsLine()
    {
        return !getIntersectionsOfShape(editor().Document().Intersections(), joint).empty();
    }

    TStartedEditor m_started;
    // Ids are kept rather than pointers, and shape() looks the shape up at each use, so a test can
    // undo between two looks.
    int edited = -1;
    int joint = -1;
    int crossing = -1;
};

// The tolerance is a thousandth of a mm, because dragged points have been converted to pixels and
// back in floating point.
void expectNear(const TPointF& actual, const TPointF& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

TEST_F(ControlPointsTest, DragMovesTheControlPointInOneUndoStep)
{
    ASSERT_TRUE(jointMeetsLine());
    const int steps = undoSteps();
    press({15, 10});
    moveTo({18, 4});
    // The dragged curve moves in the overlay pass, over the cached static layer.
    EXPECT_TRUE(editor().Painter().isMoving(edited));
    // Read after the first move, when the curve has already left the static layer; from then on a
    // move must not change the revision.
    const quint64 revision = editor().StaticRevision();
    moveTo({17, 5});
    EXPECT_EQ(editor().StaticRevision(), revision);
    release({17, 5});

    expectNear(shape(edited).BezierCp2(), {17, 5});
    // Without Shift, neither the curve's other control point nor the joint curve may follow the
    // drag.
    expectNear(shape(edited).BezierCp1(), {5, 10});
    expectNear(shape(joint).BezierCp1(), {30, 20});
    EXPECT_FALSE(editor().Painter().isMoving(edited));
    EXPECT_FALSE(editor().Snapping().Gestures().ControlPointDragging);
    EXPECT_EQ(undoSteps(), steps + 1);
    // One undo goes back to the point before the press, not to a position between the two moves.
    editor().actUndoExecute();
    expectNear(shape(edited).BezierCp2(), {15, 10});
}

TEST_F(ControlPointsTest, ShiftDragMirrorsTheJointHandleAndFindsItsIntersectionsAgain)
{
    const int steps = undoSteps();
    drag({15, 10}, {17, 5}, TShiftStateFlag::Shift);

    // The mirrored point is twice the joint minus the dragged point: 40 - 17 = 23 and 40 - 5 = 35.
    // Both handles are then about 15.3 long.
    expectNear(shape(edited).BezierCp2(), {17, 5});
    // Mirrored through the joint: the same length, the opposite direction.
    expectNear(shape(joint).BezierCp1(), {23, 35});
    EXPECT_NEAR(distanceOf(shape(joint).BezierCp1(), {20, 20}), distanceOf({17, 5}, {20, 20}),
                1e-3f);
    EXPECT_EQ(undoSteps(), steps + 1);
    EXPECT_TRUE(jointMeetsLine());
}

TEST_F(ControlPointsTest, ShiftDragPreviewsTheMirroredJointCurveDottedInTheCentreLineColour)
{
    const TShiftState shift = TShiftStateFlag::Shift;
    press({15, 10}, shift);
    moveTo({17, 5}, shift);
    const TAlphaColor centreLine = editor().Display().BackgroundColors().Color_Centerline;
    // Paints the overlays into an empty canvas at each call, so the count reflects the present
    // state of the drag only. Colour and dash are both checked, to tell the preview from other
    // paths in the overlay.
    const auto previews = [&] {
        TRecordingCanvas canvas;
        editor().paintOverlays(canvas);
        int count = 0;
        for (const TCanvasEntry* e : canvas.entriesOf(TCanvasCall::DrawPath))
            count += e->Color == centreLine && e->Dash == TStrokeDash::Dot;
        return count;
    };
    EXPECT_EQ(previews(), 1);
    // Without Shift no preview; the drawing is unchanged until the release.
    moveTo({17, 5});
    EXPECT_EQ(previews(), 0);
    expectNear(shape(joint).BezierCp1(), {30, 20});
    release({17, 5});
}

TEST_F(ControlPointsTest, AClickOnAControlPointChangesNothing)
{
    const int steps = undoSteps();
    // No move comes between press and release, so the gesture ends where it began and must not
    // leave an empty undo step.
    press({15, 10});
    release({15, 10});
    expectNear(shape(edited).BezierCp2(), {15, 10});
    EXPECT_EQ(undoSteps(), steps);
}

TEST_F(ControlPointsTest, GroupedOrUnselectedCurvesOfferNoControlPoint)
{
    shape(edited).setGroupID(99);
    drag({15, 10}, {17, 5});
    expectNear(shape(edited).BezierCp2(), {15, 10});
    // Ungrouped again, so that the second drag tests the missing selection alone.
    shape(edited).setGroupID(0);
    shape(edited).SetSelected(false);
    drag({15, 10}, {17, 5});
    expectNear(shape(edited).BezierCp2(), {15, 10});
}

TEST_F(ControlPointsTest, JointCommandsFromThePopupSetTheJointHandle)
{
    // From e to J is (5, 10), of length 11.18, so the unit vector is about (0.447, 0.894) and the
    // flat case expects about (24.47, 28.94).
    const TPointF throughJoint = calcUnitVector({15, 10}, {20, 20});
    // About 11.18, so the same-length case expects the joint handle at about (31.18, 20).
    const float editedLength = distanceOf({15, 10}, {20, 20});
    const struct {
        const char* action;
        TPointF expected;
    } cases[] = {
        // Along E's handle through the joint, keeping its own length of 10.
        {"actBezierCp_makeOpponentFlat", TPointF(20, 20) + throughJoint * 10.0f},
        // Its own direction (+x), E's handle length.
        {"actBezierCp_makeOpponentSameLength", TPointF(20 + editedLength, 20)},
        // E's handle mirrored through the joint.
        {"actBezierCp_makeOpponentSymmetric", TPointF(25, 30)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        // Every case starts from the same joint handle, not from the result of the case before.
        // Drawing in place leaves the intersection records alone, hence the search that follows.
        shape(joint).drawBezierPath({20, 20}, {30, 20}, {35, 30}, {40, 20});
        TDocumentEdit(editor().Document()).refindIntersections(joint);
        press({15, 10}, {}, TMouseButton::Right);
        release({15, 10}, {}, TMouseButton::Right);
        ASSERT_EQ(m_started.host.popups.last(), QStringLiteral("pmForBezierControlPoints"));
        // Counted after the right click, so that the difference is the command's own step.
        const int steps = undoSteps();

        EXPECT_TRUE(editor().Actions().execute(QString::fromLatin1(c.action)));

        expectNear(shape(joint).BezierCp1(), c.expected);
        expectNear(shape(edited).BezierCp2(), {15, 10});
        EXPECT_EQ(undoSteps(), steps + 1);
        EXPECT_TRUE(jointMeetsLine());
    }
}

TEST_F(ControlPointsTest, SymmetricAfterFlatChangesOnlyTheLength)
{
    press({15, 10}, {}, TMouseButton::Right);
    release({15, 10}, {}, TMouseButton::Right);
    // Flat turns the joint handle into the line of E's handle but keeps its length of 10.
    // Symmetric then finds the direction already right and only stretches it to 11.18. One right
    // click serves both commands.
    editor().Actions().execute(QStringLiteral("actBezierCp_makeOpponentFlat"));
    const TPointF flat = shape(joint).BezierCp1();
    editor().Actions().execute(QStringLiteral("actBezierCp_makeOpponentSymmetric"));
    const TPointF symmetric = shape(joint).BezierCp1();
    // Both vectors start at the joint; a cosine of 1 means that they point the same way.
    EXPECT_NEAR(calcCosBetween(flat - TPointF(20, 20), symmetric - TPointF(20, 20)), 1.0f, 1e-5f);
    expectNear(symmetric, {25, 30});
}

TEST_F(ControlPointsTest, FlatWithAZeroLengthHandleChangesNothing)
{
    // The second control point lies on the end point, so E's handle has no direction that could be
    // carried through the joint.
    shape(edited).drawBezierPath({0, 20}, {5, 10}, {20, 20}, {20, 20});
    press({20, 20}, {}, TMouseButton::Right);
    release({20, 20}, {}, TMouseButton::Right);
    const int steps = undoSteps();
    editor().Actions().execute(QStringLiteral("actBezierCp_makeOpponentFlat"));
    expectNear(shape(joint).BezierCp1(), {30, 20});
    EXPECT_EQ(undoSteps(), steps);
}

TEST_F(ControlPointsTest, WithThreeCurvesAtTheJointOnlyASelectedOneIsChanged)
{
    // Now two other curves start at J. With neither selected it is unclear which one is meant, so
    // the command is disabled, and executing it all the same changes nothing.
    const int third = addCurve({20, 20}, {20, 30}, {10, 40}, {0, 40}, false);
    press({15, 10}, {}, TMouseButton::Right);
    release({15, 10}, {}, TMouseButton::Right);
    EXPECT_FALSE(editor().Actions().isEnabled(QStringLiteral("actBezierCp_makeOpponentSymmetric")));
    editor().Actions().execute(QStringLiteral("actBezierCp_makeOpponentSymmetric"));
    expectNear(shape(joint).BezierCp1(), {30, 20});
    expectNear(shape(third).BezierCp1(), {20, 30});

    // No new right click is needed: the partner is chosen from the selection at the time the
    // command runs. The third curve's handle goes from (20, 30) to (25, 30), the mirror image of
    // (15, 10).
    shape(third).SetSelected(true);
    editor().Actions().execute(QStringLiteral("actBezierCp_makeOpponentSymmetric"));
    expectNear(shape(joint).BezierCp1(), {30, 20});
    expectNear(shape(third).BezierCp1(), {25, 30});
}

TEST_F(ControlPointsTest, DoubleClickMakesTheJointHandleSymmetricWithoutMovingThePoint)
{
    const int steps = undoSteps();
    press({15, 10});
    release({15, 10});
    press({15, 10});
    // The double click comes while the button is down for the second time. The release after it
    // must neither move the point nor add a second undo step.
    editor().pboxDblClick();
    release({15, 10});
    expectNear(shape(edited).BezierCp2(), {15, 10});
    expectNear(shape(joint).BezierCp1(), {25, 30});
    EXPECT_EQ(undoSteps(), steps + 1);
    EXPECT_TRUE(jointMeetsLine());
}

TEST_F(ControlPointsTest, OffsetSupportToggleFlipsTheSelectedCurvesInOneStep)
{
    const int steps = undoSteps();
    ASSERT_TRUE(editor().Actions().execute(QStringLiteral("actShowHideBeizerOffsetSupportLInes")));
    // Only the selected curve flips, although the joint curve is a Bezier curve too.
    EXPECT_TRUE(shape(edited).ShowBezierOffsetSupport());
    EXPECT_FALSE(shape(joint).ShowBezierOffsetSupport());
    EXPECT_EQ(undoSteps(), steps + 1);
    // The toggle sits in the "Bezier curve" submenu of the selection's popup and of Tools.
    const TMenu* submenu = editor().Menus().find(QStringLiteral("actBezierMenu"));
    ASSERT_NE(submenu, nullptr);
    EXPECT_EQ(submenu->caption, QStringLiteral("Bezier curve"));
    // Menu rows hold action names, so the submenu is looked up by its name and not by its caption.
    for (const char* menu : {"pmForSelectedItems", "miTools"}) {
        const auto& rows = editor().Menus().find(QString::fromLatin1(menu))->rows;
        EXPECT_NE(std::find(rows.begin(), rows.end(), QStringLiteral("actBezierMenu")), rows.end())
            << menu;
    }
}

TEST_F(ControlPointsTest, OffsetSupportToggleIsOfferedOnlyWithACurveSelected)
{
    const QString toggle = QStringLiteral("actShowHideBeizerOffsetSupportLInes");
    EXPECT_TRUE(editor().Actions().isEnabled(toggle));
    shape(edited).SetSelected(false);
    // With the line selected the selection is not empty, which shows that the kind of shape
    // decides and not the mere presence of a selection.
    shape(crossing).SetSelected(true);
    EXPECT_FALSE(editor().Actions().isEnabled(toggle)) << "only a line is selected";
    shape(crossing).SetSelected(false);
    EXPECT_FALSE(editor().Actions().isEnabled(toggle)) << "nothing is selected";
}

TEST(JointHandlesTest, MirroringAndRulesWithoutADirection)
{
    expectNear(mirroredThrough({20, 20}, {17, 5}), {23, 35});
    // Two rules can have no result: Flat needs a direction from the edited handle, and SameLength
    // one from the joint handle. Each is given a zero-length handle exactly there.
    EXPECT_FALSE(jointHandleFor(TJointRule::Flat, {20, 20}, {20, 20}, {20, 20}, {30, 20}));
    EXPECT_FALSE(jointHandleFor(TJointRule::SameLength, {15, 10}, {20, 20}, {20, 20}, {20, 20}));
    // Symmetric with a zero-length edited handle puts the joint handle on the joint.
    expectNear(*jointHandleFor(TJointRule::Symmetric, {20, 20}, {20, 20}, {20, 20}, {30, 20}),
               {20, 20});
}

} // namespace
