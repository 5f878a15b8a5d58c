/*
 * Feeds presses, moves, releases and wheel turns to the editor's mouse dispatcher and checks who
 * receives them. A fake source is asked for a gesture at a press or a move; the gesture it returns
 * then gets the moves and the release and paints over the canvas. Both fakes write to one log
 * owned by the fixture, whose order of entries shows the path of the events. Releases that no
 * gesture keeps for itself arrive as clicks in a list filled by a click handler. Positions are in
 * canvas pixels.
 */
#include "editor/StartedEditor.h"
#include "editor/mouse/MouseDispatcher.h"
#include "editor/settings/KV_Options.h"
#include "editor/view/ViewTransform.h"
#include "platform/RecordingCanvas.h"

#include <gtest/gtest.h>

namespace {

// A gesture added from outside the editor; it logs what it sees and marks the mouse while it
// runs.
struct TGestureLog {
    QStringList calls;
    // Read at the moment of release, so a test can set it at any time before. Done keeps the
    // release from the click handlers, while ClickFollows hands it on to them.
    TGestureEnd end = TGestureEnd::Done;
};

class TFakeGesture : public IMouseGesture {
  public:
    explicit TFakeGesture(TGestureLog& log) : FLog(log) {}
    bool move(const TMouseEvent& event) override
    {
        FLog.calls << QStringLiteral("move %1").arg(event.Pos.x);
        // Kept for the overlay, which draws a square of one pixel at the last place moved to.
        // Before the first move it does not know where the press was.
        FPos = event.Pos;
        return true;
    }
    TGestureEnd release(const TMouseEvent&) override
    {
        FLog.calls << QStringLiteral("release");
        return FLog.end;
    }
    void paintOverlay(TCanvas& canvas) const override
    {
        canvas.DrawRect(QRectF(FPos.x, FPos.y, 1, 1));
    }

  private:
    TGestureLog& FLog;
    TPointF FPos;
};

// Starts on a press with Shift (any button), or on the first move of a left drag with Ctrl.
class TFakeSource : public IMouseGestureSource {
  public:
    explicit TFakeSource(TGestureLog& log) : FLog(log) {}
    std::unique_ptr<IMouseGesture> startOnPress(const TMouseEvent& event) override
    {
        if (!event.Shift.testFlag(TShiftStateFlag::Shift))
            return nullptr;
        FLog.calls << QStringLiteral("press");
        return std::make_unique<TFakeGesture>(FLog);
    }
    std::unique_ptr<IMouseGesture> startOnMove(const TMouseEvent& event) override
    {
        // The button is not looked at here. Holding back moves made without the left button is the
        // dispatcher's part, as the end of the second test shows.
        if (!event.Shift.testFlag(TShiftStateFlag::Ctrl))
            return nullptr;
        FLog.calls << QStringLiteral("start on move");
        return std::make_unique<TFakeGesture>(FLog);
    }

  private:
    TGestureLog& FLog;
};

class MouseDispatcherTest : public ::testing::Test {
  protected:
    MouseDispatcherTest()
    {
        // Ranked before the pan: it wins a right press with Shift.
        mouse().addGestureSource(gesturerank::ControlPoint, std::make_unique<TFakeSource>(log));
        // Ranked just ahead of the selection, so that these tests see the clicks first.
        mouse().addClickHandler(clickrank::Selection - 1, [this](const TCanvasClick& click) {
            clicks.push_back(click);
            return true;
        });
    }
    TEditor& editor() { return *m_started.editor; }
    TMouseDispatcher& mouse() { return editor().Mouse(); }

    // Declared first, so the editor exists when the constructor body registers the fakes, and is
    // destroyed last, after the log. A fake that logged from its destructor would write to a log
    // already gone.
    TStartedEditor m_started;
    TGestureLog log;
    std::vector<TCanvasClick> clicks;
};

TEST_F(MouseDispatcherTest, AGestureLivesFromPressToReleaseAndPaintsOverTheCanvas)
{
    const TPointF offset = editor().View().Offset();
    mouse().pboxMouseDown(TMouseButton::Right, TShiftStateFlag::Shift, 10, 10);
    mouse().pboxMouseMove(TShiftStateFlag::Shift, 30, 12);
    TRecordingCanvas canvas(800, 600);
    editor().paintOverlays(canvas);
    ASSERT_EQ(canvas.entriesOf(TCanvasCall::DrawRect).size(), 1u);
    // The square stands at (30, 12), where the move went, not at the press at (10, 10).
    EXPECT_EQ(canvas.entriesOf(TCanvasCall::DrawRect).front()->Bounds, QRectF(30, 12, 1, 1));

    mouse().pboxMouseUp(TMouseButton::Right, TShiftStateFlag::Shift, 30, 12);
    EXPECT_EQ(log.calls, (QStringList{"press", "move 30", "release"}));
    EXPECT_EQ(editor().View().Offset(), offset) << "the pan ranked after it did not start";
    EXPECT_TRUE(clicks.empty()) << "Done ends the release";
    EXPECT_EQ(mouse().activeGesture(), nullptr);
    // A second canvas, because the first still holds the rectangle recorded during the gesture.
    TRecordingCanvas after(800, 600);
    editor().paintOverlays(after);
    EXPECT_TRUE(after.entriesOf(TCanvasCall::DrawRect).empty());
}

TEST_F(MouseDispatcherTest, AGestureMayStartAtTheFirstMoveAndHandTheReleaseOn)
{
    log.end = TGestureEnd::ClickFollows;
    mouse().pboxMouseDown(TMouseButton::Left, {}, 10, 10);
    // Without Shift the source declines the press, so the gesture can begin only at a later move.
    EXPECT_EQ(mouse().activeGesture(), nullptr);
    mouse().pboxMouseMove(TShiftStateFlag::Ctrl, 14, 10);
    mouse().pboxMouseMove(TShiftStateFlag::Ctrl, 18, 10);
    mouse().pboxMouseUp(TMouseButton::Left, TShiftStateFlag::Ctrl, 18, 10);
    // The move that starts the gesture is also delivered to it: "move 14" follows "start on move"
    // at once.
    EXPECT_EQ(log.calls, (QStringList{"start on move", "move 14", "move 18", "release"}));
    ASSERT_EQ(clicks.size(), 1u);
    // The handlers still hear of the release, but from 10 to 18 the mouse went 8 pixels, too far
    // for a click.
    EXPECT_FALSE(clicks.front().IsClick);

    // Moves without the left button start nothing.
    mouse().pboxMouseMove(TShiftStateFlag::Ctrl, 30, 10);
    EXPECT_EQ(mouse().activeGesture(), nullptr);
}

TEST_F(MouseDispatcherTest, RightOrMiddleDragPansAndTheirClicksGoToTheHandlers)
{
    const TPointF offset = editor().View().Offset();
    mouse().pboxMouseDown(TMouseButton::Middle, {}, 100, 100);
    mouse().pboxMouseMove(TShiftStateFlag::Middle, 130, 90);
    mouse().pboxMouseUp(TMouseButton::Middle, {}, 130, 90);
    // The view follows the mouse one to one: 130 - 100 = 30 across and 90 - 100 = -10 down.
    EXPECT_EQ(editor().View().Offset(), (offset + TPointF{30, -10}));
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_FALSE(clicks.back().IsClick) << "a drag is no middle click";

    mouse().pboxMouseDown(TMouseButton::Right, {}, 200, 200);
    // Half a pixel of travel between press and release still counts as a click.
    mouse().pboxMouseUp(TMouseButton::Right, {}, 200.5f, 200);
    ASSERT_EQ(clicks.size(), 2u);
    EXPECT_TRUE(clicks.back().IsClick);
    EXPECT_EQ(clicks.back().Button, TMouseButton::Right);
    EXPECT_FALSE(editor().View().IsScreenDragging());
}

TEST_F(MouseDispatcherTest, TheReleaseAfterADoubleClickDoesNothing)
{
    int doubleClicks = 0;
    mouse().addDoubleClickHandler(0, [&](const TMouseEvent&) { return ++doubleClicks > 0; });
    mouse().pboxMouseDown(TMouseButton::Left, {}, 10, 10);
    mouse().pboxMouseUp(TMouseButton::Left, {}, 10, 10);
    mouse().pboxMouseDown(TMouseButton::Left, {}, 10, 10);
    // The double click comes between the second press and its release. Only the first release may
    // add to the clicks, so one is expected, yet the second must still clear the pressed state.
    mouse().pboxDblClick();
    mouse().pboxMouseUp(TMouseButton::Left, {}, 10, 10);
    EXPECT_EQ(doubleClicks, 1);
    EXPECT_EQ(clicks.size(), 1u);
    EXPECT_FALSE(mouse().IsMouseDown());
}

TEST_F(MouseDispatcherTest, TheWheelZoomsAboutTheMouseAndPansWithShift)
{
    // A wheel call carries no position, so the dispatcher has to know the mouse's place from an
    // earlier move.
    mouse().pboxMouseMove({}, 400, 300);
    const TPointF under = editor().View().screenToReal({400, 300}, false);
    mouse().pboxMouseWheel({}, 500);
    EXPECT_FLOAT_EQ(editor().View().Scale().x, 20);
    // The point under the mouse must stay put while the scale changes; zooming about a corner
    // would shift it.
    EXPECT_EQ(editor().View().screenToReal({400, 300}, false), under);

    editor().Options().FReverseMouseWheelZoomDirection = true;
    mouse().pboxMouseWheel({}, 500);
    // The same turn with the direction reversed undoes the step, from 20 back to 10.
    EXPECT_FLOAT_EQ(editor().View().Scale().x, 10);

    const TPointF offset = editor().View().Offset();
    mouse().pboxMouseWheel(TShiftStateFlag::Shift, -120); // reversed: +120
    // Half the wheel's delta becomes the shift in x: -120 reversed is 120, which gives 60 pixels.
    EXPECT_EQ(editor().View().Offset(), (offset + TPointF{60, 0}));
    // Ctrl turns the selection (a drafting command): no zoom, no pan here.
    mouse().pboxMouseWheel(TShiftStateFlag::Ctrl, 120);
    EXPECT_FLOAT_EQ(editor().View().Scale().x, 10);
    EXPECT_EQ(editor().View().Offset(), (offset + TPointF{60, 0}));
}

} // namespace
