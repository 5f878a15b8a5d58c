/*
 * Turns the canvas's mouse calls into gestures, clicks, double clicks and wheel steps. A press
 * offers itself to the ranked sources, and while the left button is down each move does too until
 * one yields a gesture, which then lives in FGesture and receives the moves. The release takes the
 * gesture out and, unless it answers Done, builds a click for the ranked click handlers. The press
 * position stored on the way in decides later whether a release counts as a click, so a press must
 * come before its release.
 */
#include "editor/mouse/MouseDispatcher.h"

#include "editor/Editor.h"
#include "editor/paint/CanvasPainter.h"
#include "editor/settings/KV_Options.h"
#include "editor/snapping/SnapState.h"
#include "editor/view/DisplayToggles.h"
#include "editor/view/ViewTransform.h"

#include <cmath>

TMouseDispatcher::TMouseDispatcher(TEditor& editor) : FEditor(editor)
{
    // The pressed tool takes a plain left click; Alt keeps it for the selection.
    addClickHandler(clickrank::Tool, [this](const TCanvasClick& click) {
        if (click.Button != TMouseButton::Left || !click.IsClick ||
            click.Shift.testFlag(TShiftStateFlag::Alt))
            return false;
        // The result is kept for ShapeCreated() and also ends the release; a tool that declines
        // lets the click go on to the handlers of higher rank number.
        FShapeCreated = FEditor.Tools().pressed().click(click);
        return FShapeCreated;
    });
}

void TMouseDispatcher::addGestureSource(int rank, std::unique_ptr<IMouseGestureSource> source)
{
    // Null sources are dropped here because the walks at press and move dereference each entry
    // without a test.
    if (source)
        FSources.add(rank, std::move(source));
}

void TMouseDispatcher::addClickHandler(int rank, TClickHandler handler)
{
    FClickHandlers.add(rank, std::move(handler));
}

void TMouseDispatcher::addDoubleClickHandler(int rank, TDoubleClickHandler handler)
{
    FDoubleClickHandlers.add(rank, std::move(handler));
}

void TMouseDispatcher::addWheelHandler(int rank, TWheelHandler handler, bool changesViewOnly)
{
    FWheelHandlers.add(rank, TWheelEntry{std::move(handler), changesViewOnly});
}

bool TMouseDispatcher::isClickWithoutMove(const TPointF& pos) const
{
    // Straight-line distance from the last press: 0.6 pixels right and 0.6 down is about 0.85,
    // still a click, while exactly 1 pixel is a move.
    return std::hypot(double(pos.x) - FFirstMousePos.x, double(pos.y) - FFirstMousePos.y) < 1.0;
}

void TMouseDispatcher::paintOverlay(TCanvas& canvas) const
{
    if (FGesture)
        FGesture->paintOverlay(canvas);
}

void TMouseDispatcher::beginGesture(std::unique_ptr<IMouseGesture> gesture)
{
    // A gesture already running is destroyed here without its release() being called. FIsMouseDown
    // stays as it is, since moves reach a running gesture whatever the button state.
    FGesture = std::move(gesture);
    FEditor.repaintOverlays();
}

void TMouseDispatcher::pboxMouseDown(TMouseButton button, TShiftState shift, float x, float y)
{
    const TMouseEvent event{button, shift, {x, y}};
    if (button == TMouseButton::Left)
        FIsMouseDown = true;
    FFirstMousePos = FLastMousePos = event.Pos;
    FLastShiftState = shift;
    FShapeCreated = false;
    // A press while a gesture runs (a second button) ends nothing: the gesture keeps the mouse.
    if (FGesture)
        return;
    // Each answer overwrites FGesture, so it ends up null when no source wants the press.
    FSources.firstThat([&](const std::unique_ptr<IMouseGestureSource>& source) {
        FGesture = source->startOnPress(event);
        return FGesture != nullptr;
    });
    if (FGesture)
        FEditor.repaintOverlays();
}

void TMouseDispatcher::pboxMouseMove(TShiftState shift, float x, float y)
{
    const TMouseEvent event{TMouseButton::Left, shift, {x, y}};
    bool repaint = false;
    // Only a left press sets FIsMouseDown, so a drag with another button can start at the press
    // alone. A gesture born here also gets this same move below.
    if (!FGesture && FIsMouseDown) {
        FSources.firstThat([&](const std::unique_ptr<IMouseGestureSource>& source) {
            FGesture = source->startOnMove(event);
            return FGesture != nullptr;
        });
    }
    if (FGesture)
        repaint = FGesture->move(event);
    // Updated after the gesture's move, which can therefore still read the previous position from
    // LastMousePos().
    FLastMousePos = event.Pos;
    FLastShiftState = shift;
    // The call stands left of the || so that it runs even when a repaint is already due; the same
    // holds for tool.move below.
    repaint = FEditor.Snap().update(event.Pos) || repaint;
    ITool& tool = FEditor.Tools().pressed();
    repaint = tool.move(event) || tool.traits().DrawsShapes || repaint;
    // The ruler follows the mouse.
    repaint = repaint || FEditor.Display().ShowRuler();
    if (repaint)
        FEditor.repaintOverlays();
}

TCanvasClick TMouseDispatcher::clickAt(TMouseButton button, TShiftState shift,
                                       const TPointF& pos) const
{
    TCanvasClick click;
    click.Button = button;
    click.Shift = shift;
    click.Pos = pos;
    const TSnapState& snap = FEditor.Snap();
    click.Point =
        snap.StickyExists() ? snap.StickyPoint() : FEditor.View().screenToReal(pos, false);
    click.IsClick = isClickWithoutMove(pos);
    return click;
}

void TMouseDispatcher::pboxMouseUp(TMouseButton button, TShiftState shift, float x, float y)
{
    const TMouseEvent event{button, shift, {x, y}};
    if (FDoubleClicked) {
        // The release that closes a double click does nothing more than end the gesture its
        // second press began.
        FDoubleClicked = false;
        FIsMouseDown = false;
        // Moving the pointer out empties FGesture before release() runs, so activeGesture() is
        // null meanwhile and a gesture begun from within release() is kept.
        if (const std::unique_ptr<IMouseGesture> gesture = std::move(FGesture)) {
            gesture->release(event);
            FEditor.repaintOverlays();
        }
        return;
    }
    FIsMouseDown = false;
    FLastShiftState = shift;
    if (FGesture) {
        const std::unique_ptr<IMouseGesture> gesture = std::move(FGesture);
        const TGestureEnd end = gesture->release(event);
        FEditor.repaintOverlays();
        if (end == TGestureEnd::Done) {
            FEditor.Tools().pressed().released();
            return;
        }
    }
    // Reached without a gesture or after ClickFollows. The handlers see moved releases too and
    // must test IsClick themselves.
    const TCanvasClick click = clickAt(button, shift, event.Pos);
    FClickHandlers.firstThat([&](const TClickHandler& handler) { return handler(click); });
    FEditor.Tools().pressed().released();
}

void TMouseDispatcher::pboxDblClick()
{
    // Cleared before the button is really up, so that moves until the release start no gesture;
    // FDoubleClicked then keeps that release from the click handlers.
    FIsMouseDown = false;
    FDoubleClicked = true;
    const TMouseEvent event{TMouseButton::Left, FLastShiftState, FLastMousePos};
    if (!FEditor.Tools().pressed().doubleClick(event))
        FDoubleClickHandlers.firstThat(
            [&](const TDoubleClickHandler& handler) { return handler(event); });
    FEditor.Tools().pressed().released();
}

void TMouseDispatcher::pboxMouseWheel(TShiftState shift, int wheelDelta)
{
    if (wheelDelta == 0)
        return;
    const int delta = FEditor.Options().FReverseMouseWheelZoomDirection ? -wheelDelta : wheelDelta;
    // Stays null when no handler takes the step; the canvas is then repainted in full, as after a
    // step that changes the drawing.
    const TWheelEntry* taker = nullptr;
    FWheelHandlers.firstThat([&](const TWheelEntry& entry) {
        if (!entry.Handler(delta, shift))
            return false;
        taker = &entry;
        return true;
    });
    if (taker && taker->ChangesViewOnly)
        FEditor.Painter().repaintView();
    else
        FEditor.repaintCanvas();
}

bool TMouseDispatcher::escapeGesture()
{
    if (!FGesture)
        return false;
    const TGestureEscape what = FGesture->escape();
    // Both answers destroy the gesture without release(), so escape() itself has to undo or finish
    // whatever the gesture began. They differ only in the result: Cancelled uses up the Esc,
    // Dropped passes it on.
    if (what == TGestureEscape::Cancelled || what == TGestureEscape::Dropped) {
        FGesture.reset();
        FEditor.repaintOverlays();
    }
    return what == TGestureEscape::Held || what == TGestureEscape::Cancelled;
}
