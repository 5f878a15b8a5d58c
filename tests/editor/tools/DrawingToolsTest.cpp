/*
 * Runs the drawing tools through real canvas clicks and checks the finished shapes, their
 * selection and the undo steps. A tool collects clicked points until it has enough, adds its
 * shapes as one step, selects them and forgets the points, so that the next click begins another
 * construction. Panel values and modifier keys are read along the way and can move the end point.
 * Where a test draws several shapes, they stay in the drawing, which is why later checks use
 * indexes or counts relative to a baseline.
 */
#include "editor/tools/DrawingToolFixture.h"

#include "editor/EditorControls.h"
#include "editor/layers/LayerModes.h"
#include "editor/mouse/MouseDispatcher.h"
#include "editor/pallets/Pallets.h"
#include "editor/settings/KV_Options.h"
#include "editor/snapping/SnapState.h"
#include "editor/status/StatusInfo.h"
#include "editor/tools/ArcTool.h"
#include "editor/tools/BezierTool.h"
#include "editor/tools/CircleTool.h"
#include "editor/tools/DotTool.h"
#include "editor/tools/LineTool.h"
#include "editor/tools/RectTool.h"

#include <algorithm>
#include <cmath>

namespace {

using DrawingToolsTest = DrawingToolFixture;

constexpr TShiftState kShift = TShiftStateFlag::Shift;

TEST_F(DrawingToolsTest, TheButtonsAndTheirPages)
{
    const struct {
        const char* name;
        const char* caption;
        const char* hint;
        const char* page;
    } buttons[] = {
        {"sbDot", "Dot", "Hotkey: D", "tabTop_Home"},
        {"sbLine", "Line", "Hotkey: L", "tabTop_Line"},
        {"sbBezier", "Bezier Curve", "Hotkey: B", "tabTop_Home"},
        {"sbCircle", "Ellipse", "Hotkey: E", "tabTop_Ellipse"},
        {"sbRect", "Rect", "Hotkey: R", "tabTop_Rect"},
        {"sbArc", "Arc", "Hotkey: V", "tabTop_Arc"},
    };
    const auto& registered = editor().Tools().tools();
    // Gives the index of a tool in the registered list. A tool that is not in the list gets the
    // list's size, which is past each real index.
    const auto positionOf = [&](const ITool* tool) {
        return std::find_if(registered.begin(), registered.end(),
                            [&](const auto& t) { return t.get() == tool; }) -
               registered.begin();
    };
    // Starts at the select tool and moves on with each button, so the order is checked pair by
    // pair. Other tools may stand in between.
    std::ptrdiff_t previous = positionOf(editor().Tools().find(QStringLiteral("sbSelect")));
    for (const auto& b : buttons) {
        const ITool* tool = editor().Tools().find(QLatin1String(b.name));
        ASSERT_NE(tool, nullptr) << b.name;
        // The buttons follow the select tool in this order.
        EXPECT_GT(positionOf(tool), previous) << b.name;
        previous = positionOf(tool);
        EXPECT_EQ(tool->caption(), QLatin1String(b.caption));
        EXPECT_EQ(tool->hint(), QLatin1String(b.hint));
        EXPECT_TRUE(tool->traits().DrawsShapes);
        // The page is switched by the press, so it can be compared only afterwards.
        press(tool->name());
        EXPECT_EQ(editor().Controls().tabConTop, QLatin1String(b.page));
    }
}

TEST_F(DrawingToolsTest, TwoClicksMakeALineInThePenSelectedAloneInOneStep)
{
    editor().pbPalletMouseDown(4, {});
    // Copied after the pallet click, as the line must get the colour and thickness of entry 4 and
    // not those in use before.
    const TDrawPen pen = editor().Pallets().pen();
    press(TLineTool::toolName());
    const int steps = undoSteps();
    clickAt({0, 0});
    EXPECT_EQ(shapeCount(), 0);
    clickAt({10, 3});
    ASSERT_EQ(shapeCount(), 1);
    const TKV_Path& first = lastShape();
    EXPECT_TRUE(first.is(TShapeKind::Line));
    EXPECT_EQ(first.StartPt(), (TPointF{0, 0}));
    EXPECT_EQ(first.EndPt(), (TPointF{10, 3}));
    EXPECT_EQ(first.PalletIndex(), 4);
    EXPECT_EQ(first.Color(), pen.Color);
    EXPECT_EQ(first.Thickness(), pen.Thickness);
    EXPECT_EQ(first.LayerID(), editor().Layers().ActiveLayer());
    // The line has been given an id, which shows that it was entered in the document.
    EXPECT_GE(first.ID(), 0);
    EXPECT_TRUE(first.Selected());
    EXPECT_EQ(undoSteps(), steps + 1);
    EXPECT_TRUE(tool<TLineTool>().clickedPoints().empty());

    // The next construction's first click deselects the line, so the new one stands alone.
    clickAt({20, 0});
    clickAt({30, 0});
    EXPECT_FALSE(shape(0).Selected());
    EXPECT_TRUE(shape(1).Selected());
    EXPECT_EQ(undoSteps(), steps + 2);

    // Takes back the second line alone, since each line was a step of its own.
    editor().actUndoExecute();
    EXPECT_EQ(shapeCount(), 1);
}

TEST_F(DrawingToolsTest, ShiftKeepsALineHorizontalOrVertical)
{
    const struct {
        TPointF second;
        TPointF end;
    } cases[] = {{{10, 3}, {10, 0}}, {{3, 10}, {0, 10}}};
    press(TLineTool::toolName());
    for (const auto& c : cases) {
        clickAt({0, 0});
        clickAt(c.second, kShift);
        EXPECT_EQ(lastShape().EndPt(), c.end) << c.second.x << ", " << c.second.y;
    }
    // The panel's radio button does the same; its length does not apply then.
    editor().Controls().rbLineAngleNone = false;
    // This button covers both directions despite its name: the click at (3, 10) gives a vertical
    // line. It ends at 10, the distance clicked.
    editor().Controls().rbLineHorizontal = true;
    editor().Controls().chkLineLength = true;
    clickAt({0, 0});
    clickAt({3, 10});
    EXPECT_EQ(lastShape().EndPt(), (TPointF{0, 10}));
}

TEST_F(DrawingToolsTest, ALineTakesThePanelsLength)
{
    editor().Controls().chkLineLength = true;
    // The clicks only give the direction here. From (1, 1) to (4, 5) is 3 across and 4 down, 5 mm
    // long; stretched to 25 it is 15 and 20, which ends at (16, 21).
    editor().Controls().nbLineLength = 25;
    press(TLineTool::toolName());
    clickAt({1, 1});
    clickAt({4, 5});
    expectNear(lastShape().EndPt(), {16, 21});
}

TEST_F(DrawingToolsTest, AClickOnTheLastClickedPointIsNotTheToolsAndAddsNothing)
{
    press(TLineTool::toolName());
    clickAt({5, 5});
    // The repeated point would give a line without length. The click is refused, and the
    // construction stays open with its first point.
    clickAt({5, 5});
    EXPECT_FALSE(editor().Mouse().ShapeCreated());
    EXPECT_EQ(tool<TLineTool>().clickedPoints().size(), 1u);
    EXPECT_EQ(shapeCount(), 0);
}

TEST_F(DrawingToolsTest, EndingAConstructionDropsItsExtraSnapTargets)
{
    press(TLineTool::toolName());
    clickAt({0, 0});
    // As the tangent points to a circle are offered after the first click.
    editor().Snap().addSnapPoint({3, 4});
    clickAt({10, 0});
    EXPECT_TRUE(editor().Snap().snapPoints().empty());

    clickAt({0, 0});
    editor().Snap().addSnapPoint({3, 4});
    // Undo in the middle of a construction abandons it, and the extra snap targets have to go with
    // the clicked point. Left behind, they would attract clicks of the next construction.
    editor().actUndoExecute();
    EXPECT_TRUE(tool<TLineTool>().clickedPoints().empty());
    EXPECT_TRUE(editor().Snap().snapPoints().empty());
}

TEST_F(DrawingToolsTest, ARectangleIsFourLinesInOneStepExtendedByThePanelTowardsPlus)
{
    editor().Controls().chkRectWidth = true;
    // Replaces the clicked width of 5 and goes towards plus, although the click was at x = -5. The
    // height has no panel value here and stays at the clicked -5.
    editor().Controls().nbRectWidth = 30;
    press(TRectTool::toolName());
    const int steps = undoSteps();
    clickAt({0, 0});
    clickAt({-5, -5});
    ASSERT_EQ(shapeCount(), 4);
    // The first corner is repeated at the end, so that side i runs from corner i to corner i + 1
    // for the fourth side too.
    const TPointF corners[] = {{0, 0}, {30, 0}, {30, -5}, {0, -5}, {0, 0}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(shape(i).is(TShapeKind::Line));
        EXPECT_EQ(shape(i).StartPt(), corners[i]) << i;
        EXPECT_EQ(shape(i).EndPt(), corners[i + 1]) << i;
        EXPECT_TRUE(shape(i).Selected());
    }
    EXPECT_EQ(undoSteps(), steps + 1);
    // One undo removes the four sides together.
    editor().actUndoExecute();
    EXPECT_EQ(shapeCount(), 0);
}

TEST_F(DrawingToolsTest, ShiftMakesASquareAndAFlatRectangleHasNoEmptySides)
{
    press(TRectTool::toolName());
    clickAt({0, 0});
    clickAt({10, 3}, kShift);
    ASSERT_EQ(shapeCount(), 4);
    // The larger distance, 10, is used both ways. The second side ends at the corner opposite the
    // first click.
    EXPECT_EQ(shape(1).EndPt(), (TPointF{10, 10}));

    // Both clicks have y = 0, so the two upright sides would have no length and are left out. That
    // makes 4 + 2 = 6 shapes.
    clickAt({20, 0});
    clickAt({30, 0});
    EXPECT_EQ(shapeCount(), 6);
    for (int i = 4; i < 6; ++i)
        EXPECT_NE(shape(i).StartPt(), shape(i).EndPt());
}

TEST_F(DrawingToolsTest, EqualRadiiMakeACircleOthersAnEllipseOfFourCurves)
{
    const struct {
        TPointF corner;
        TShiftState shift;
        int shapes;
        TShapeKind kind;
        // Checked only for circles, and is 0 in the other rows. In the first row it is exactly 10,
        // twice the horizontal radius of 5, and not 10.01 from the vertical one.
        float width;
    } cases[] = {
        {{5, 5.005f}, {}, 1, TShapeKind::Ellipse, 10}, // radii within 0.01: a circle
        {{5, 6}, {}, 4, TShapeKind::Bezier, 0},
        {{5, 6}, kShift, 1, TShapeKind::Ellipse, 12}, // Shift takes the larger radius
        {{-5, -6}, kShift, 1, TShapeKind::Ellipse, 12},
        {{0, 6}, {}, 0, TShapeKind::Unknown, 0}, // no width: nothing
    };
    press(TCircleTool::toolName());
    for (const auto& c : cases) {
        // Taken anew for each row, because the shapes of earlier rows remain in the drawing.
        const int before = shapeCount();
        const int steps = undoSteps();
        clickAt({0, 0});
        clickAt(c.corner, c.shift);
        const QString what = QStringLiteral("%1, %2").arg(c.corner.x).arg(c.corner.y);
        ASSERT_EQ(shapeCount() - before, c.shapes) << what.toStdString();
        EXPECT_EQ(undoSteps() - steps, c.shapes > 0 ? 1 : 0) << what.toStdString();
        // Holds for the row that makes nothing as well: a failed construction does not leave its
        // points for the next click.
        EXPECT_TRUE(tool<TCircleTool>().clickedPoints().empty());
        for (int i = before; i < shapeCount(); ++i) {
            EXPECT_TRUE(shape(i).is(c.kind)) << what.toStdString();
            EXPECT_TRUE(shape(i).Selected());
        }
        if (c.kind == TShapeKind::Ellipse) {
            EXPECT_EQ(lastShape().Width(), c.width);
            EXPECT_EQ(lastShape().Height(), c.width);
            EXPECT_EQ(lastShape().storedCenter(), (TPointF{0, 0}));
        }
    }
    // The ellipse's pieces run through its four axis points.
    const TPointF ends[] = {{5, 0}, {0, -6}, {-5, 0}, {0, 6}};
    for (int i = 0; i < 4; ++i)
        expectNear(shape(1 + i).EndPt(), ends[i]);
}

TEST_F(DrawingToolsTest, KeptCirclesStayOutOfTheDrawing)
{
    TCircleTool& circles = tool<TCircleTool>();
    press(TCircleTool::toolName());
    const int steps = undoSteps();
    circles.handleCircleToolClick({0, 0}, {}, true, true);
    // Radii 5 and 6 make an ellipse of four curves. With these flags they are handed back in Kept
    // instead of being added, so neither the drawing nor the undo list changes.
    TMadeShapes made = circles.handleCircleToolClick({5, 6}, {}, true, true);
    EXPECT_EQ(made.Kept.size(), 4u);
    EXPECT_TRUE(made.Added.empty());
    EXPECT_EQ(shapeCount(), 0);
    EXPECT_EQ(undoSteps(), steps);
}

TEST_F(DrawingToolsTest, AnArcByRadiusPullsTheEndAndTheThirdClickPicksTheSide)
{
    editor().Controls().rbArc_3_points = false;
    editor().Controls().rbArc_R = true;
    editor().Controls().nbRforArc = 5;
    press(TArcTool::toolName());
    const int steps = undoSteps();
    // The same chord is drawn twice with the third click on opposite sides of it, first below on
    // screen (y = 8) and then above (y = -8).
    for (const float side : {1.0f, -1.0f}) {
        clickAt({0, 0});
        clickAt({20, 0});
        // Two clicks do not finish the arc, so the second round still counts only the arc of the
        // first.
        EXPECT_EQ(shapeCount(), side > 0 ? 0 : 1);
        clickAt({5, 8 * side});
        const TKV_Path& arc = lastShape();
        ASSERT_TRUE(arc.is(TShapeKind::Arc));
        // Radius 5 can span at most 10, and the click was 20 away. The end is pulled in along the
        // chord to (10, 0), which makes the arc a half circle.
        expectNear(arc.EndPt(), {10, 0});
        EXPECT_EQ(arc.Width(), 5);
        EXPECT_NEAR(std::fabs(arc.SweepAngle()), 180, 0.1);
        // Positive sweeps turn clockwise on screen: over the top, away from +y.
        EXPECT_LT(arc.SweepAngle() * side, 0);
        EXPECT_TRUE(tool<TArcTool>().clickedPoints().empty());
    }
    EXPECT_EQ(undoSteps(), steps + 2);

    // The semicircle ratio of 100 over a chord of 10 is a radius of 5.
    editor().Controls().rbArc_R = false;
    editor().Controls().rbArc_HalfMoonRatio = true;
    clickAt({0, 0});
    clickAt({10, 0});
    clickAt({5, -3});
    EXPECT_EQ(lastShape().Width(), 5);
    // The third click is above the chord, so the sweep is positive. The bound lies just under 180
    // to allow for rounding.
    EXPECT_GT(lastShape().SweepAngle(), 179.9f);
}

TEST_F(DrawingToolsTest, ThreeCollinearPointsDropTheThird)
{
    press(TArcTool::toolName());
    // The test relies on three points being the mode the editor starts in.
    ASSERT_TRUE(editor().Controls().rbArc_3_points);
    clickAt({0, 0});
    clickAt({10, 0});
    // Lies on the chord, and no circle passes through three points in a line. Only this point is
    // dropped, so the user can choose the third again without starting over.
    clickAt({5, 0});
    EXPECT_EQ(shapeCount(), 0);
    EXPECT_EQ(tool<TArcTool>().clickedPoints().size(), 2u);

    // With ends at (0, 0) and (10, 0), this point gives the circle around (5, 0) with radius 5.
    // The arc passes over the top, which is a positive half turn.
    clickAt({5, -5});
    ASSERT_EQ(shapeCount(), 1);
    const TKV_Path& arc = lastShape();
    EXPECT_TRUE(arc.is(TShapeKind::Arc));
    expectNear(arc.storedCenter(), {5, 0}, 0.01f);
    EXPECT_NEAR(arc.Width(), 5, 0.01);
    EXPECT_NEAR(arc.SweepAngle(), 180, 0.1);
    // The arc made shows which way it turns.
    EXPECT_TRUE(editor().Status().labels().lblStatus.startsWith(QStringLiteral("Angle=")));
}

TEST_F(DrawingToolsTest, ABezierTakesFourClicksAndTheFifthStartsAnother)
{
    press(TBezierTool::toolName());
    const int steps = undoSteps();
    // The clicks are not in the order of the curve's points: start, first control point, end,
    // second control point.
    const TPointF clicks[] = {{0, 0}, {2, -5}, {10, 0}, {8, 5}};
    for (const TPointF& p : clicks)
        clickAt(p);
    ASSERT_EQ(shapeCount(), 1);
    const TKV_Path& curve = lastShape();
    EXPECT_TRUE(curve.is(TShapeKind::Bezier));
    EXPECT_EQ(curve.StartPt(), clicks[0]);
    EXPECT_EQ(curve.BezierCp1(), clicks[1]);
    EXPECT_EQ(curve.EndPt(), clicks[2]);
    EXPECT_EQ(curve.BezierCp2(), clicks[3]);
    EXPECT_EQ(undoSteps(), steps + 1);

    // The curve is complete after four clicks and its points are gone, so this one becomes the
    // first point of a new curve and adds no shape.
    clickAt({20, 0});
    EXPECT_EQ(shapeCount(), 1);
    EXPECT_EQ(tool<TBezierTool>().clickedPoints().size(), 1u);
}

TEST_F(DrawingToolsTest, ADotOnEmptyCanvas)
{
    press(TDotTool::toolName());
    const int steps = undoSteps();
    // A dot needs a single click, so the shape and its undo step are there at once.
    clickAt({7, 8});
    ASSERT_EQ(shapeCount(), 1);
    EXPECT_TRUE(lastShape().is(TShapeKind::Dot));
    EXPECT_EQ(lastShape().storedCenter(), (TPointF{7, 8}));
    EXPECT_FLOAT_EQ(lastShape().Width(), 0.9f);
    EXPECT_EQ(undoSteps(), steps + 1);
    EXPECT_TRUE(editor().Mouse().ShapeCreated());
}

TEST_F(DrawingToolsTest, ShiftCtrlOrIncrementalSelectionKeepTheSelection)
{
    press(TDotTool::toolName());
    clickAt({0, 0});
    ASSERT_TRUE(shape(0).Selected());
    // Each of the next three dots is added in a different way that keeps the selection: Shift,
    // Ctrl and the option. It is enough to check after the last, as a selection lost on the way
    // would not come back.
    clickAt({1, 0}, kShift);
    clickAt({2, 0}, TShiftStateFlag::Ctrl);
    editor().Options().FIncrementalSelectionMode = true;
    clickAt({3, 0});
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(shape(i).Selected()) << i;

    editor().Options().FIncrementalSelectionMode = false;
    // A plain click with the option off clears the four earlier dots, and the new one is selected
    // alone.
    clickAt({4, 0});
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(shape(i).Selected()) << i;
    EXPECT_TRUE(shape(4).Selected());
}

TEST_F(DrawingToolsTest, AltWheelChangesTheArcsRadiusOrRatioWithinRange)
{
    TEditorControls& controls = editor().Controls();
    press(TArcTool::toolName());
    // Kept to show that the wheel also has the host refresh its controls, so that the box displays
    // the new value.
    const int refreshes = m_started.host.controlRefreshes;
    const TShiftState alt = TShiftStateFlag::Alt;

    controls.rbArc_3_points = false;
    controls.rbArc_R = true;
    editor().pboxMouseWheel(alt, 120);
    // One notch of 120 moves the radius by 0.5, from 20 to 20.5. The two notches back take it to
    // 19.5.
    EXPECT_DOUBLE_EQ(controls.nbRforArc, 20.5);
    editor().pboxMouseWheel(alt, -120);
    editor().pboxMouseWheel(alt, -120);
    EXPECT_DOUBLE_EQ(controls.nbRforArc, 19.5);
    EXPECT_GT(m_started.host.controlRefreshes, refreshes);
    // Another 0.5 would give 10000.3, so the result is held at the upper limit of 10000.
    controls.nbRforArc = 9999.8;
    editor().pboxMouseWheel(alt, 120);
    EXPECT_DOUBLE_EQ(controls.nbRforArc, 10000);

    controls.rbArc_R = false;
    controls.rbArc_HalfMoonRatio = true;
    // The ratio cannot pass 100, so the notch up leaves it there. The notch down then gives 99.5,
    // the value that the last check expects to find untouched.
    editor().pboxMouseWheel(alt, 120);
    EXPECT_DOUBLE_EQ(controls.nbArc_HalfMoonRatio, 100);
    editor().pboxMouseWheel(alt, -120);
    EXPECT_DOUBLE_EQ(controls.nbArc_HalfMoonRatio, 99.5);

    // In three-point mode the step changes nothing, and still not the selection's thickness.
    controls.rbArc_HalfMoonRatio = false;
    controls.rbArc_3_points = true;
    // Draws an arc, so that there is a shape whose thickness the wheel could change by mistake.
    clickAt({0, 0});
    clickAt({10, 0});
    clickAt({5, 5});
    const float thickness = lastShape().Thickness();
    editor().pboxMouseWheel(alt, 120);
    EXPECT_EQ(lastShape().Thickness(), thickness);
    EXPECT_DOUBLE_EQ(controls.nbArc_HalfMoonRatio, 99.5);
}

} // namespace
