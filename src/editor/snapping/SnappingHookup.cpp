/*
 * Routes the mouse's snap point, the view's conversions and the cursor marker's paint step to the
 * editor's snapping object. The callbacks hold the editor by reference and look up its parts when
 * they run, so the editor must outlive them.
 */
#include "editor/snapping/Snapping.h"

#include "editor/Editor.h"
#include "editor/mouse/MouseDispatcher.h"
#include "editor/paint/CanvasPainter.h"
#include "editor/snapping/SnapState.h"
#include "editor/view/ViewTransform.h"

void connectSnapping(TEditor& editor)
{
    editor.Snap().setFinder(
        [&editor](const TPointF& screen) { return editor.Snapping().snapTargetAt(screen); });
    editor.Snap().setFollower([&editor](const TPointF& screen) {
        return editor.Snapping().Highlights().followMouse(screen);
    });

    // snapTargetAt does not look at Ctrl, so the view gets the key state through a callback of its
    // own.
    TViewSnapping viewSnapping;
    viewSnapping.findSnapPoint = [&editor](const TPointF& screen) {
        return editor.Snapping().snapTargetAt(screen);
    };
    viewSnapping.isCtrlHeld = [&editor] {
        return editor.Mouse().LastShiftState().testFlag(TShiftStateFlag::Ctrl);
    };
    editor.View().setSnapping(std::move(viewSnapping));

    editor.Painter().addStep(paintrank::CursorMarker,
                             [&editor](TCanvas& canvas, const TPaintTarget& target) {
                                 editor.Snapping().Highlights().paint(canvas, target);
                             });
}
