/*
 * Drives the editor with mouse events in canvas pixels and checks which shapes end up selected,
 * how the band is painted and what the middle button does. Three fixtures set out the drawing: one
 * with shapes in and around a band, one with parallel lines to click, one with lines that join end
 * to end. A press, an optional move and a release go through the fixture's mouse helpers or
 * straight to the editor, and the result is read from selectedIds(). At 10 pixels per mm a canvas
 * position is ten times the drawing position.
 */
#include "editor/mouse/MouseDispatcher.h"
#include "editor/selection/Selection.h"
#include "editor/selection/SelectionFixture.h"
#include "editor/status/StatusInfo.h"
#include "editor/tools/LineTool.h"
#include "editor/tools/SelectTool.h"
#include "editor/view/ViewTransform.h"
#include "platform/RecordingCanvas.h"

namespace {

using TFlag = TShiftStateFlag;

// The band from canvas (50, 50) to (400, 250) encloses the drawing rectangle (5, 5)-(40, 25) mm.
class RangeSelectionTest : public SelectionFixture {
  protected:
    // The base class has started the editor by now, so shapes can be added here. The order of
    // adding is the drawing order, and the expected id lists below rely on it.
    RangeSelectionTest()
    {
        inside = addLine({10, 10}, {20, 10}).ID();
        hole = addHole({15, 15}).ID();
        // It starts inside at x = 10 mm but ends at 60, past the band's right edge at 40, so it is
        // crossed and not enclosed.
        addLine({10, 22}, {60, 22}); // reaches out of the band
        outside = addLine({50, 50}, {55, 50}).ID();
        onOtherLayer = addLine({12, 20}, {18, 20}, addLayer()).ID();
        addLine({12, 21}, {18, 21}, addLayer(false));
        // This line and the one before lie wholly inside the band but are hidden, one by its layer
        // and one by its line type. Their ids are not kept because no modifier may select them.
        hideLineTypeOf(addLine({12, 23}, {18, 23}));
    }
    int inside = -1;
    int hole = -1;
    int outside = -1;
    int onOtherLayer = -1;
};

TEST_F(RangeSelectionTest, TheBandTakesWhatLiesWhollyInsideByTheModifiersOfTheDrag)
{
    struct TCase {
        const char* name;
        TShiftState shift;
        std::vector<int> expected;
    };
    // The other layer's line turns up only with Alt, and the shape outside the band only with
    // Ctrl. Shift narrows the result to the hole, whichever layers are searched.
    const TCase cases[] = {
        {"plain: the active layer, replacing the selection", {}, {inside, hole}},
        {"Shift: stitching holes only", TFlag::Shift, {hole}},
        {"Alt: every visible layer", TFlag::Alt, {inside, hole, onOtherLayer}},
        {"Alt and Shift: holes of every visible layer", TFlag::Alt | TFlag::Shift, {hole}},
        {"Ctrl: added to the selection", TFlag::Ctrl, {inside, hole, outside}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        editor().Selection().deselectAll();
        // The shape outside the band is selected before each drag. Its absence afterwards shows
        // that the selection was replaced, its presence that the band was added to it.
        select({drawing().findShapeByID(outside)});
        const int steps = undoSteps();
        drag({50, 50}, {400, 250}, c.shift);
        EXPECT_EQ(selectedIds(), c.expected);
        EXPECT_EQ(undoSteps(), steps) << "selecting is no change of the drawing";
    }
}

TEST_F(RangeSelectionTest, TheBandIsPaintedOverTheCanvasWhileItIsDragged)
{
    // Dragged from the lower right to the upper left, so the band has to be put in order: x from
    // 50 to 400 gives a width of 350, y from 50 to 250 a height of 200.
    editor().pboxMouseDown(TMouseButton::Left, {}, 400, 250);
    editor().pboxMouseMove({}, 50, 50);
    TRecordingCanvas canvas;
    editor().paintOverlays(canvas);
    const TCanvasEntry* band = canvas.first(TCanvasCall::DrawRect);
    ASSERT_NE(band, nullptr);
    EXPECT_EQ(band->Bounds, QRectF(50, 50, 350, 200));
    EXPECT_EQ(band->Dash, TStrokeDash::Dot);
    EXPECT_FLOAT_EQ(band->Thickness, 1.5f);
    EXPECT_DOUBLE_EQ(band->Opacity, 0.9);

    editor().pboxMouseUp(TMouseButton::Left, {}, 50, 50);
    // A second canvas is needed, since the first one still holds the recorded band.
    TRecordingCanvas after;
    editor().paintOverlays(after);
    EXPECT_EQ(after.first(TCanvasCall::DrawRect), nullptr);
    EXPECT_EQ(selectedIds(), (std::vector<int>{inside, hole}));
}

TEST_F(RangeSelectionTest, OtherToolsDrawTheBandOnlyWithAlt)
{
    editor().sbToolsClick(TLineTool::toolName());
    drag({50, 50}, {400, 250});
    EXPECT_TRUE(selectedIds().empty());
    // The line on the other layer is taken too, so Alt means every visible layer here just as it
    // does with the select tool.
    drag({50, 50}, {400, 250}, TFlag::Alt);
    EXPECT_EQ(selectedIds(), (std::vector<int>{inside, hole, onOtherLayer}));
}

class ClickSelectionTest : public SelectionFixture {
  protected:
    // Lines along y = 10 mm and y = 30 mm: canvas y = 100 and 300.
    TKV_Path& first = addLine({10, 10}, {50, 10});
    // Members are initialised in the order they are declared, so the first line comes before this
    // one in the drawing and in the expected lists.
    TKV_Path& second = addLine({10, 30}, {50, 30});
};

TEST_F(ClickSelectionTest, AClickSelectsTheShapeUnderItAloneAndCtrlTogglesIt)
{
    // Canvas (300, 100) is (30, 10) mm, the middle of the first line.
    click({300, 100});
    EXPECT_EQ(selectedIds(), std::vector<int>{first.ID()});
    EXPECT_EQ(editor().Selection().FirstSelection(), first.ID());
    EXPECT_TRUE(first.IsManuallyClicked());

    click({300, 300}, TFlag::Ctrl);
    EXPECT_EQ(selectedIds(), (std::vector<int>{first.ID(), second.ID()}));
    EXPECT_EQ(editor().Selection().SelectionCount(), 2);
    click({300, 100}, TFlag::Ctrl);
    EXPECT_EQ(selectedIds(), std::vector<int>{second.ID()});

    // Only the second line is selected at this point, so a plain click has to drop it as well as
    // select the first.
    click({300, 100});
    EXPECT_EQ(selectedIds(), std::vector<int>{first.ID()});
    click({600, 500});
    EXPECT_TRUE(selectedIds().empty()) << "a click on nothing deselects";
}

TEST_F(ClickSelectionTest, AReleaseAPixelAwayIsNoClick)
{
    // Ctrl starts the band at the press; a release under a pixel away is still a click.
    editor().pboxMouseDown(TMouseButton::Left, TFlag::Ctrl, 300, 100);
    // Half a pixel of movement still lets the Ctrl click select the line.
    editor().pboxMouseMove(TFlag::Ctrl, 300.5f, 100);
    editor().pboxMouseUp(TMouseButton::Left, TFlag::Ctrl, 300.5f, 100);
    EXPECT_EQ(selectedIds(), std::vector<int>{first.ID()});

    // The first line is still selected and must stay so: with Ctrl the empty band adds nothing and
    // takes nothing away.
    drag({300, 300}, {301, 300}, TFlag::Ctrl);
    EXPECT_EQ(selectedIds(), std::vector<int>{first.ID()})
        << "a one-pixel band holds no line, and no click selects the one under it";
}

TEST_F(ClickSelectionTest, AMovedReleaseSaysHowFarItMovedInsteadOfSelecting)
{
    // The line tool starts no band, so a plain drag on a line ends in the click path.
    editor().sbToolsClick(TLineTool::toolName());
    const QString note = QStringLiteral("Mouse up pos is not same as the first pos. ");
    // The release is 3 pixels right and 4 down, and the label shows the straight distance, sqrt(9
    // + 16) = 5.
    drag({300, 100}, {303, 104});
    EXPECT_EQ(editor().Status().labels().lblRange, note + QStringLiteral("5"));
    EXPECT_TRUE(selectedIds().empty());
    // One whole pixel already counts as moved, which is the same limit the band test above meets.
    drag({300, 100}, {301, 100});
    EXPECT_EQ(editor().Status().labels().lblRange, note + QStringLiteral("1"));

    editor().sbToolsClick(TSelectTool::toolName());
    click({300, 100});
    EXPECT_EQ(selectedIds(), std::vector<int>{first.ID()}) << "a click still selects";
}

TEST_F(ClickSelectionTest, InLayerIgnoreModeCtrlClickTogglesShapesOfAnyVisibleLayer)
{
    // Lines along y = 50 mm (canvas y = 500) on a visible and on a hidden layer.
    TKV_Path& other = addLine({10, 50}, {50, 50}, addLayer());
    addLine({10, 60}, {50, 60}, addLayer(false));
    click({300, 500}, TFlag::Ctrl);
    EXPECT_TRUE(selectedIds().empty()) << "another layer is out of reach without the mode";

    ASSERT_TRUE(editor().Actions().execute(QStringLiteral("actLayer_IgnoreLayer")));
    click({300, 500}, TFlag::Ctrl);
    EXPECT_EQ(selectedIds(), std::vector<int>{other.ID()});
    // The other layer's line was selected first, yet the list starts with this one because it
    // follows the drawing order.
    click({300, 100}, TFlag::Ctrl);
    EXPECT_EQ(selectedIds(), (std::vector<int>{first.ID(), other.ID()}));
    click({300, 500}, TFlag::Ctrl);
    EXPECT_EQ(selectedIds(), std::vector<int>{first.ID()});
    click({300, 600}, TFlag::Ctrl);
    EXPECT_EQ(selectedIds(), std::vector<int>{first.ID()}) << "a hidden layer stays out of reach";
}

TEST_F(ClickSelectionTest, AClickOnAGroupedShapeTakesTheGroupAndCtrlLetsItGoWhole)
{
    const TKV_Path& third = addLine({10, 50}, {50, 50});
    // The second line copies the id from the first, so both belong to one group.
    first.setGroupID(editor().getNewID());
    second.setGroupID(first.GroupID());

    click({300, 100});
    EXPECT_EQ(selectedIds(), (std::vector<int>{first.ID(), second.ID()}));
    // The ungrouped line is added first, so something remains when a Ctrl click on one member lets
    // the whole group go.
    click({300, 500}, TFlag::Ctrl);
    click({300, 300}, TFlag::Ctrl);
    EXPECT_EQ(selectedIds(), std::vector<int>{third.ID()});
}

TEST_F(ClickSelectionTest, AMiddleClickDeletesTheSelectionAndAMiddleDragPans)
{
    // With a shape selected, a drag mistaken for a click would delete it and lower the count
    // checked below.
    select({&first});
    const TPointF offset = editor().View().Offset();
    drag({600, 500}, {620, 500}, {}, TMouseButton::Middle);
    EXPECT_EQ(drawing().Count(), 2);
    // The offset moves by the 20 canvas pixels of the drag, not by the 2 mm they stand for.
    EXPECT_EQ(editor().View().Offset(), offset + TPointF(20, 0));

    const int steps = undoSteps();
    // The click hits no shape at (60, 50) mm; it acts on what is selected, and the deletion is one
    // undo step.
    click({600, 500}, {}, TMouseButton::Middle);
    ASSERT_EQ(drawing().Count(), 1);
    EXPECT_EQ(drawing().at(0)->ID(), second.ID());
    EXPECT_EQ(undoSteps(), steps + 1);
}

// The third line is drawn backwards, from (40, 20) to (30, 20), so it meets the second with its
// end point. A chain search that only looked at start points would stop there.
class ChainSelectionTest : public SelectionFixture {
  protected:
    // A to B meet 0.05 mm apart, B to C exactly; D continues C on another layer; E stands apart.
    TKV_Path& a = addLine({10, 10}, {20, 10});
    TKV_Path& b = addLine({20.05f, 10}, {30, 20});
    TKV_Path& c = addLine({40, 20}, {30, 20});
    TKV_Path& d = addLine({40, 20}, {40, 40}, addLayer());
    TKV_Path& e = addLine({20, 30}, {30, 30});
};

TEST_F(ChainSelectionTest, ADoubleClickSelectsTheJoinedShapesOfTheLayer)
{
    // Selected beforehand to show that a plain double click replaces the selection instead of
    // adding the chain to it.
    e.SetSelected(true);
    doubleClick({150, 100});
    EXPECT_EQ(selectedIds(), (std::vector<int>{a.ID(), b.ID(), c.ID()}));
}

TEST_F(ChainSelectionTest, WithCtrlTheChainCrossesLayersAndTheBandIsGoneAfterwards)
{
    doubleClick({150, 100}, TFlag::Ctrl);
    EXPECT_EQ(selectedIds(), (std::vector<int>{a.ID(), b.ID(), c.ID(), d.ID()}));
    EXPECT_EQ(editor().Mouse().activeGesture(), nullptr);

    // A move with no button held must not bring the band back after the second press of the double
    // click.
    editor().pboxMouseMove({}, 600, 500);
    TRecordingCanvas canvas;
    editor().paintOverlays(canvas);
    EXPECT_EQ(canvas.first(TCanvasCall::DrawRect), nullptr);
}

} // namespace
