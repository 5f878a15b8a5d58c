/*
 * Exercises the stitch tool's presses: a click on a line's end starts a run, the tool offers
 * points where its reach circle crosses the shapes, and a click on such a point lays the iron's
 * holes towards it. The tests cover hole positions, rotation and chain links, the variants with
 * Shift and with one blade reduced, and what ends a run. They also check the preview on a
 * recording canvas, a tool without irons, and the helper that turns two points into a direction
 * and an angle.
 */
#include "drafting/pricking/PrickingFixture.h"
#include "drafting/pricking/StitchDirection.h"
#include "editor/document/Document.h"
#include "editor/layers/LayerModes.h"
#include "editor/snapping/SnapState.h"
#include "editor/view/ViewTransform.h"
#include "model/geometry/Geometry.h"
#include "platform/RecordingCanvas.h"

#include <algorithm>

namespace {

using Xs = std::vector<float>;

// Reach points are computed intersections, so they are matched with a tolerance instead of by
// equality.
bool hasReachPoint(const TStitchTool& tool, const TPointF& p)
{
    const auto& points = tool.reachPoints();
    return std::any_of(points.begin(), points.end(),
                       [&p](const TPointF& q) { return isSamePoint(p, q, kSameToHundredth); });
}

// The first press puts a blade on the origin, so four blades span three pitches, 0 to 12. A later
// press sets its first blade one pitch beyond the last hole, so it spans four, 12 to 28.
TEST_F(PrickingFixture, FourBladesLayEveryPitchInOneChain)
{
    useBlades(4);
    clickAt({0, 0});
    EXPECT_TRUE(hasReachPoint(tool(), {12, 0}));
    const int steps = undoSteps();
    clickAt({12, 0});
    EXPECT_EQ(holeXs(), (Xs{0, 4, 8, 12}));
    EXPECT_EQ(undoSteps(), steps + 1);
    // The next press spans four pitches from the last hole.
    EXPECT_EQ(tool().run().NextHoleCnt(), 4);
    EXPECT_TRUE(hasReachPoint(tool(), {28, 0}));
    clickAt({28, 0});
    EXPECT_EQ(holeXs(), (Xs{0, 4, 8, 12, 16, 20, 24, 28}));
    EXPECT_EQ(undoSteps(), steps + 2);

    const std::vector<const TKV_Path*> made = holes();
    for (size_t i = 0; i < made.size(); ++i) {
        SCOPED_TRACE(i);
        // The run goes towards +x, which calcDirectionAndAngle turns into -90.
        EXPECT_EQ(made[i]->Rotation(), -90.0f);
        EXPECT_EQ(made[i]->PrickingIron(), &m_group->PrickingIron());
        EXPECT_EQ(made[i]->LayerID(), editor().Layers().ActiveLayer());
        // An id of -1 means no neighbour, so only the two ends of the chain carry it.
        EXPECT_EQ(made[i]->PrevStitchID(), i == 0 ? -1 : made[i - 1]->ID());
        EXPECT_EQ(made[i]->NextStitchID(), i + 1 == made.size() ? -1 : made[i + 1]->ID());
    }
}

// The second run starts 88 mm from the last hole at 12, too far to be linked to it. It runs
// towards -x, hence the rotation of 90 instead of -90.
TEST_F(PrickingFixture, ANewRunFarFromTheLastHoleStartsANewChain)
{
    useBlades(4);
    clickAt({0, 0});
    clickAt({12, 0});
    // Choosing the tool again ends the run, so the click at 100 starts a new one instead of being
    // tested against the old reach circle.
    editor().sbToolsClick(TStitchTool::toolName());
    clickAt({100, 0});
    clickAt({88, 0});
    const std::vector<const TKV_Path*> made = holes();
    ASSERT_EQ(made.size(), 8u);
    EXPECT_EQ(made[3]->NextStitchID(), -1);
    EXPECT_EQ(made[4]->storedCenter(), TPointF(100, 0));
    EXPECT_EQ(made[4]->PrevStitchID(), -1);
    EXPECT_EQ(made[4]->Rotation(), 90.0f);
    EXPECT_EQ(made[5]->PrevStitchID(), made[4]->ID());
}

// With one blade reduced, a later press sets its first blade in the last hole and spans three
// pitches, 12 to 24, adding 16, 20 and 24. Shift leaves out the first hole of a press: the origin
// on the first press, and on the later press with two blades the hole at 8, so that only 12 is
// added.
TEST_F(PrickingFixture, PressVariants)
{
    struct TCase {
        const char* what;
        int blades;
        bool reduceOneBlade;
        std::vector<std::pair<TPointF, bool>> clicks; // point, Shift held
        Xs holes;
    };
    const TCase cases[] = {
        {"reduce one blade",
         4,
         true,
         {{{12, 0}, false}, {{24, 0}, false}},
         {0, 4, 8, 12, 16, 20, 24}},
        {"shift on the first press", 4, false, {{{12, 0}, true}}, {4, 8, 12}},
        {"shift on a later press", 2, false, {{{4, 0}, false}, {{12, 0}, true}}, {0, 4, 12}},
        {"one blade", 1, false, {{{4, 0}, false}, {{8, 0}, false}}, {0, 4, 8}},
        {"two blades", 2, false, {{{4, 0}, false}, {{12, 0}, false}}, {0, 4, 8, 12}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Holes left from the previous case would show up in holeXs() and also keep a press from
        // laying new ones in the same places.
        for (const TKV_Path* hole : holes()) {
            TDocumentEdit edit(editor().Document());
            edit.remove(hole->ID());
        }
        useBlades(c.blades);
        m_drafting.Controls().chkReduceOneBlade = c.reduceOneBlade;
        editor().sbToolsClick(TStitchTool::toolName());
        clickAt({0, 0});
        for (const auto& [point, shift] : c.clicks) {
            // A click off the reach circle is ignored, so checking the point first tells a wrong
            // circle from a wrong set of holes.
            EXPECT_TRUE(hasReachPoint(tool(), point));
            clickAt(point, shift ? TShiftState(TShiftStateFlag::Shift) : TShiftState());
        }
        EXPECT_EQ(holeXs(), c.holes);
    }
}

// The run starts on a hole that is already there, so the first press must add only the one at 4
// and not a second at 0.
TEST_F(PrickingFixture, RunStartedOnAHoleSkipsTheOriginWithOneBlade)
{
    useBlades(1);
    {
        TDocumentEdit edit(editor().Document());
        auto hole = std::make_unique<TKV_Path>(36, 0xFFFFFFFF, 1.0f, TStrokeDash::Dot, -1);
        // Built by hand with the group's iron and the rotation for +x, so it matches a hole
        // pricked at the origin without any run having taken place.
        hole->createStichPath({0, 0}, false, &m_group->PrickingIron(), -90, 0);
        edit.add(std::move(hole), editor().Layers().ActiveLayer());
    }
    clickAt({0, 0});
    EXPECT_TRUE(tool().run().SkipFirstStitch());
    EXPECT_TRUE(tool().run().preview({4, 0}, 1, 4.0f, false).Holes.empty());
    clickAt({4, 0});
    EXPECT_EQ(holeXs(), (Xs{0, 4}));
    clickAt({8, 0});
    EXPECT_EQ(holeXs(), (Xs{0, 4, 8}));
}

// The second run covers the same four places, so neither a hole nor an undo step may be added. The
// run itself moves on: its start counts as one and the press as the second.
TEST_F(PrickingFixture, PressingOverHolesAddsNoneAtAnyZoom)
{
    useBlades(4);
    clickAt({0, 0});
    clickAt({12, 0});
    ASSERT_EQ(holeXs(), (Xs{0, 4, 8, 12}));

    // Zoomed in far, the hit test's pick radius is a tiny part of a millimetre; holes are still
    // found by their centres.
    editor().View().setScale({2000, 2000});
    editor().sbToolsClick(TStitchTool::toolName());
    const int steps = undoSteps();
    clickAt({0, 0});
    clickAt({12, 0});
    EXPECT_EQ(holeXs(), (Xs{0, 4, 8, 12}));
    EXPECT_EQ(undoSteps(), steps);
    // The press still counts: the next reach circle is that of a later press.
    EXPECT_EQ(tool().run().StitchingCount(), 2);
    EXPECT_EQ(tool().run().NextHoleCnt(), 4);
}

TEST_F(PrickingFixture, ClicksThatAreNotTakenChangeNothing)
{
    useBlades(4);
    clickAt({50, 0}); // the middle of an open line: no run
    EXPECT_FALSE(tool().run().isRunning());
    clickAt({0, 0});
    clickAt({10, 0}); // not on the reach circle
    // The count of 1 comes from the click that started the run. The click at 10 lies 2 mm inside
    // the circle of radius 12 and does not raise it.
    EXPECT_EQ(tool().run().StitchingCount(), 1);
    EXPECT_TRUE(holes().empty());
}

// The tool's reach points are handed to the editor's snapping, where leftovers would go on
// attracting the mouse. They have to disappear whichever way the run ends: tool chosen again, Esc
// or undo.
TEST_F(PrickingFixture, ReachPointsAreOfferedOnlyDuringARun)
{
    useBlades(4);
    EXPECT_TRUE(editor().Snap().snapPoints().empty());
    clickAt({0, 0});
    EXPECT_FALSE(editor().Snap().snapPoints().empty());

    editor().sbToolsClick(TStitchTool::toolName()); // chosen again: the run ends
    EXPECT_FALSE(tool().run().isRunning());
    EXPECT_TRUE(tool().reachPoints().empty());
    EXPECT_TRUE(editor().Snap().snapPoints().empty());
    useBlades(2); // a new choice outside a run fills nothing
    EXPECT_TRUE(editor().Snap().snapPoints().empty());

    clickAt({0, 0});
    tool().cancel(); // Esc
    EXPECT_TRUE(editor().Snap().snapPoints().empty());

    clickAt({0, 0});
    clickAt({12, 0});
    editor().actUndoExecute(); // the press goes, and with it the run
    EXPECT_TRUE(holes().empty());
    EXPECT_FALSE(tool().run().isRunning());
    EXPECT_TRUE(editor().Snap().snapPoints().empty());
}

TEST_F(PrickingFixture, RedoEndsTheRunAsUndoDoes)
{
    useBlades(4);
    clickAt({0, 0});
    clickAt({12, 0});
    editor().actUndoExecute();
    // Starting a run makes no undo step, so the undone press can still be redone afterwards.
    clickAt({0, 0});
    ASSERT_TRUE(tool().run().isRunning());
    editor().actRedoExecute(); // the press comes back; the run started since does not go on
    EXPECT_FALSE(holes().empty());
    EXPECT_FALSE(tool().run().isRunning());
    EXPECT_TRUE(editor().Snap().snapPoints().empty());
}

// The pitch stays at 4 mm, so only the blade count changes the radius of a first press: (4 - 1) *
// 4 = 12 becomes (2 - 1) * 4 = 4. The run goes on from the same origin without another click.
TEST_F(PrickingFixture, ChoosingAnotherIronDuringARunMovesTheReachCircle)
{
    useBlades(4);
    clickAt({0, 0});
    EXPECT_TRUE(hasReachPoint(tool(), {12, 0}));
    useBlades(2);
    EXPECT_EQ(m_drafting.Controls().nbFixedPitchLen, 4.0);
    EXPECT_TRUE(hasReachPoint(tool(), {4, 0}));
    EXPECT_FALSE(hasReachPoint(tool(), {12, 0}));
}

// The line at y = 20 belongs to the case with the independent layer active, and a reach point at
// (12, 20) shows that the circle is crossed with it. The press then lays holes at 0, 4, 8 and 12
// along it.
TEST_F(PrickingFixture, ReachCircleCrossesShapesOfAnIndependentActiveLayer)
{
    TDocumentEdit layers(editor().Document());
    ASSERT_NE(layers.addLayer(1, QStringLiteral("Independent"), true), TShapeList::kNoLayer);
    ASSERT_TRUE(layers.setIsIndependentLayer(1, true));
    editor().Layers().setActiveLayer(1);
    addLine({0, 20}, {100, 20});
    useBlades(4);
    clickAt({0, 20});
    EXPECT_TRUE(hasReachPoint(tool(), {12, 20}));
    clickAt({12, 20});
    EXPECT_EQ(holes().size(), 4u);
}

TEST_F(PrickingFixture, PreviewShowsTheReachCircleAndTheHolesOfTheNextPress)
{
    useBlades(4);
    TRecordingCanvas idle;
    tool().paintPreview(idle);
    EXPECT_TRUE(idle.entries().empty());

    clickAt({0, 0});
    // The mouse handler takes screen pixels. The point at 20 mm lies beyond the circle's 12 mm,
    // and the four holes are still previewed, so the mouse need not be on the circle.
    const TPointF px = editor().View().realToScreen({20, 0});
    editor().pboxMouseMove({}, px.x, px.y);
    TRecordingCanvas canvas;
    tool().paintPreview(canvas);
    // The first press lays N holes from the origin within a circle of N - 1 pitches.
    ASSERT_EQ(canvas.count(TCanvasCall::DrawEllipse), 1);
    // Taking the front entry relies on the circle being painted before the holes.
    const QRectF circle = canvas.entries().front().Bounds;
    const TPointF origin = editor().View().realToScreen({0, 0});
    EXPECT_NEAR(circle.center().x(), origin.x, 0.01);
    // The width is the diameter: twice the radius of 12 mm, times the pixels per mm.
    EXPECT_NEAR(circle.width(), 2 * 12 * editor().View().Scale().x, 0.01);
    EXPECT_EQ(canvas.count(TCanvasCall::DrawPath), 4);
    EXPECT_EQ(canvas.count(TCanvasCall::FillEllipse), 4);
    // Nothing of the preview joined the drawing.
    EXPECT_TRUE(holes().empty());
}

// No iron is set up here, so there is no blade count or pitch to work with. The handlers are
// called directly to show that they return without starting a run or adding a shape.
TEST(StitchToolWithoutIrons, ClicksDoNothing)
{
    TDrafting drafting;
    TStartedEditor started;
    drafting.connect(*started.editor);
    TEditor& editor = *started.editor;
    editor.sbToolsClick(TStitchTool::toolName());
    drafting.StitchTool()->handleStitchToolClick({0, 0}, {});
    drafting.StitchTool()->calcStitchReachIntersections();
    EXPECT_FALSE(drafting.StitchTool()->run().isRunning());
    EXPECT_EQ(editor.PathList().Count(), 0);
}

// The angle is 0 towards +y and grows towards -x, so the direction equals (-sin, cos) of it: 90
// gives (-1, 0) and -90 gives (1, 0). Two equal points have no direction of their own and fall
// back to +y with angle 0.
TEST(StitchDirection, FourDirections)
{
    struct TCase {
        TPointF to;
        TPointF dir;
        float angle;
    };
    const TCase cases[] = {
        {{0, 5}, {0, 1}, 0.0f},    {{0, -5}, {0, -1}, 180.0f}, {{5, 0}, {1, 0}, -90.0f},
        {{-5, 0}, {-1, 0}, 90.0f}, {{0, 0}, {0, 1}, 0.0f},
    };
    for (const TCase& c : cases) {
        TPointF dir;
        float angle = 0;
        calcDirectionAndAngle({0, 0}, c.to, dir, angle);
        EXPECT_NEAR(dir.x, c.dir.x, 1e-6);
        EXPECT_NEAR(dir.y, c.dir.y, 1e-6);
        EXPECT_NEAR(angle, c.angle, 1e-4);
    }
}

} // namespace
