/*
 * Registers panning by drag and the wheel steps for panning, the pressed tool, pen thickness and
 * zoom. The wheel handlers are told apart by modifiers and rank: each returns false for a
 * combination it doesn't want, and the dispatcher then asks the next.
 */
#include "editor/mouse/ViewGestures.h"

#include "editor/Editor.h"
#include "editor/mouse/MouseDispatcher.h"
#include "editor/paint/CanvasPainter.h"
#include "editor/pallets/Pallets.h"
#include "editor/view/ViewTransform.h"

namespace {

// A drag with the right or middle button moves the view with the mouse. A release without a
// move is a click of that button.
class TPanGesture : public IMouseGesture {
  public:
    TPanGesture(TEditor& editor, const TPointF& firstMousePos)
        : FEditor(editor), FFirstMousePos(firstMousePos)
    {
        // Paired with endScreenDrag in release(). Esc doesn't break the pair, because the
        // inherited escape() answers Ignored and the pan runs on.
        FEditor.View().beginScreenDrag();
    }

    bool move(const TMouseEvent& event) override
    {
        // The view alone moves: the canvas moves its picture of the drawing along.
        if (FEditor.View().dragScreen(FFirstMousePos, event.Pos))
            FEditor.Painter().repaintView();
        // The repaint has already been requested above, so the dispatcher needn't ask for one on
        // the pan's behalf.
        return false;
    }

    TGestureEnd release(const TMouseEvent&) override
    {
        FEditor.View().endScreenDrag();
        // Returned after a real pan as well: a release 40 pixels from the press reaches the click
        // handlers with IsClick false, and those that want a click refuse it.
        return TGestureEnd::ClickFollows;
    }

  private:
    TEditor& FEditor;
    // Stays at the press position, so every move passes the whole drag so far, not the step since
    // the last move.
    TPointF FFirstMousePos;
};

class TPanSource : public IMouseGestureSource {
  public:
    explicit TPanSource(TEditor& editor) : FEditor(editor) {}

    std::unique_ptr<IMouseGesture> startOnPress(const TMouseEvent& event) override
    {
        if (event.Button == TMouseButton::Left)
            return nullptr;
        return std::make_unique<TPanGesture>(FEditor, event.Pos);
    }

  private:
    TEditor& FEditor;
};

bool held(TShiftState shift, TShiftStateFlag flag)
{
    return shift.testFlag(flag);
}

} // namespace

void addViewGestures(TEditor& editor)
{
    TMouseDispatcher& mouse = editor.Mouse();
    mouse.addGestureSource(gesturerank::Pan, std::make_unique<TPanSource>(editor));
    mouse.addWheelHandler(wheelrank::Pan, [&editor](int delta, TShiftState shift) {
        if (!held(shift, TShiftStateFlag::Shift) || held(shift, TShiftStateFlag::Ctrl))
            return false;
        if (held(shift, TShiftStateFlag::Alt))
            editor.View().wheelPanVertically(delta);
        else
            editor.View().wheelPanHorizontally(delta);
        return true;
    }, true);
    // The tool is asked only while Alt is held; when it declines, the step falls through to the
    // thickness handler.
    mouse.addWheelHandler(wheelrank::Tool, [&editor](int delta, TShiftState shift) {
        return held(shift, TShiftStateFlag::Alt) && editor.Tools().pressed().wheel(delta, shift);
    });
    mouse.addWheelHandler(wheelrank::Thickness, [&editor](int delta, TShiftState shift) {
        if (!held(shift, TShiftStateFlag::Alt))
            return false;
        editor.Pallets().changeThicknessOfSelected(delta);
        return true;
    });
    mouse.addWheelHandler(wheelrank::Zoom, [&editor](int delta, TShiftState shift) {
        if (held(shift, TShiftStateFlag::Shift) || held(shift, TShiftStateFlag::Ctrl) ||
            held(shift, TShiftStateFlag::Alt))
            return false;
        // Wheel handlers receive no position, so the zoom centre is the last one the dispatcher
        // recorded.
        editor.View().wheelZoom(editor.Mouse().LastMousePos(), delta);
        return true;
    }, true);
}
