/*
 * Lets the user drag tracing images with the mouse while the tracing tool is pressed. A left press
 * that hits a backdrop creates a drag gesture, which chooses the backdrop, shifts its corner as
 * the mouse moves and reports the end to TTracingBackdrops. The painter's live underlay mode is on
 * from the gesture's creation until its release.
 */
#include "exchange/backdrops/BackdropTool.h"

#include "editor/Editor.h"
#include "editor/paint/CanvasPainter.h"
#include "editor/selection/Selection.h"
#include "editor/view/ViewTransform.h"
#include "exchange/backdrops/TracingBackdrops.h"

namespace {

class TBackdropDrag : public IMouseGesture {
  public:
    TBackdropDrag(TEditor& editor, TTracingBackdrops& backdrops, TBackdrop& dragged,
                  const TPointF& pressedAt)
        : FEditor(editor), FBackdrops(backdrops), FDragged(&dragged),
          FBackDropOrgTopLeft(dragged.LeftTop()), FPressedAt(pressedAt)
    {
        FBackdrops.cmbBackdropChange(FBackdrops.indexOf(FDragged));
        FEditor.Painter().setLiveUnderlay(true);
    }

    bool move(const TMouseEvent& event) override
    {
        // The list may have changed under the drag (a project loaded by a timer's dialog).
        if (FBackdrops.indexOf(FDragged) < 0)
            return false;
        const TPointF at = FEditor.View().screenToReal(event.Pos, false);
        // Measured from the press and the original corner, not from the last move, so rounding
        // does not add up: corner (10, 20), press at (12, 25) and mouse at (15, 25) give (13, 20).
        const TPointF leftTop(float(double(FBackDropOrgTopLeft.x) + at.x - FPressedAt.x),
                              float(double(FBackDropOrgTopLeft.y) + at.y - FPressedAt.y));
        if (leftTop == FDragged->LeftTop())
            return false;
        FDragged->setLeftTop(leftTop);
        FMoved = true;
        FBackdrops.backdropMoved();
        return false;
    }

    TGestureEnd release(const TMouseEvent&) override
    {
        FEditor.Painter().setLiveUnderlay(false);
        // Called even for a click without movement, but the project is marked changed only if the
        // backdrop moved and is still in the list.
        FBackdrops.dragEnded(FMoved && FBackdrops.indexOf(FDragged) >= 0);
        return TGestureEnd::Done;
    }

  private:
    TEditor& FEditor;
    TTracingBackdrops& FBackdrops;
    // Not owned, and possibly gone once the press is over, so move() looks it up in the list
    // before using it.
    TBackdrop* FDragged;
    TPointF FBackDropOrgTopLeft;
    TPointF FPressedAt;
    bool FMoved = false;
};

} // namespace

TToolTraits TBackdropTool::traits() const
{
    TToolTraits traits;
    traits.ShowsIntersections = false;
    return traits;
}

void TBackdropTool::activate()
{
    FEditor.Selection().deselectAll();
    FBackdrops.toolActivated();
}

void TBackdropTool::deactivate()
{
    FBackdrops.toolDeactivated();
}

std::unique_ptr<IMouseGesture> TBackdropDragSource::startOnPress(const TMouseEvent& event)
{
    if (event.Button != TMouseButton::Left || !FEditor.Tools().isPressed(TBackdropTool::toolName()))
        return nullptr;
    const TPointF pressedAt = FEditor.View().screenToReal(event.Pos, false);
    TBackdrop* found = FBackdrops.findBackdropAt(pressedAt);
    if (!found)
        return nullptr;
    return std::make_unique<TBackdropDrag>(FEditor, FBackdrops, *found, pressedAt);
}
