/*
 * Drags a dotted rectangle over the canvas and selects by it on release. The source hands out a
 * gesture when the keys or the pressed tool allow; the gesture holds the two corners, follows the
 * mouse and paints itself. Groups are completed after selectInRange, because selectGroupsOrUngroup
 * reads the flags it has just set.
 */
#include "editor/selection/RangeSelection.h"

#include "editor/Editor.h"
#include "editor/EditorHost.h"
#include "editor/mouse/MouseDispatcher.h"
#include "editor/selection/Groups.h"
#include "editor/selection/SelectCommands.h"
#include "editor/view/DisplayToggles.h"
#include "platform/Canvas.h"

#include <QRectF>

namespace {

constexpr float kBandThickness = 1.5f;
constexpr double kBandOpacity = 0.9;

class TRangeSelectionGesture : public IMouseGesture {
  public:
    TRangeSelectionGesture(TEditor& editor, const TPointF& from, const TPointF& to)
        : FEditor(editor), FFrom(from), FTo(to)
    {
    }

    bool move(const TMouseEvent& event) override
    {
        FTo = event.Pos;
        return true;
    }

    TGestureEnd release(const TMouseEvent& event) override
    {
        // Asked before anything is selected, so a release that counts as a click leaves the
        // selection untouched for the click handling.
        if (FEditor.Mouse().isClickWithoutMove(event.Pos))
            return TGestureEnd::ClickFollows;
        // Takes the keys held at the release, not those at the press, so Ctrl, Shift or Alt can
        // still change during the drag.
        selectInRange(FEditor, FFrom, event.Pos, event.Shift);
        selectGroupsOrUngroup(FEditor, false);
        FEditor.Host().updateActionStates();
        return TGestureEnd::Done;
    }

    // Esc ends the rubber band without selecting.
    TGestureEscape escape() override { return TGestureEscape::Dropped; }

    void paintOverlay(TCanvas& canvas) const override
    {
        canvas.save();
        canvas.setStrokeColor(FEditor.Display().BackgroundColors().Color_Drawing);
        canvas.setStrokeDash(TStrokeDash::Dot);
        canvas.setStrokeThickness(kBandThickness);
        // A drag up or to the left gives a negative width or height; normalized() turns (50, 40)
        // to (10, 10) into a 40 by 30 rectangle at (10, 10).
        canvas.DrawRect(QRectF(FFrom.toQPointF(), FTo.toQPointF()).normalized(), kBandOpacity);
        canvas.restore();
    }

  private:
    TEditor& FEditor;
    TPointF FFrom;
    TPointF FTo;
};

class TRangeSelectionSource : public IMouseGestureSource {
  public:
    explicit TRangeSelectionSource(TEditor& editor) : FEditor(editor) {}

    std::unique_ptr<IMouseGesture> startOnPress(const TMouseEvent& event) override
    {
        if (event.Button != TMouseButton::Left ||
            !event.Shift.testAnyFlags(TShiftStateFlag::Ctrl | TShiftStateFlag::Alt))
            return nullptr;
        return std::make_unique<TRangeSelectionGesture>(FEditor, event.Pos, event.Pos);
    }

    std::unique_ptr<IMouseGesture> startOnMove(const TMouseEvent& event) override
    {
        if (!FEditor.Tools().pressed().traits().RangeSelectsOnDrag &&
            !event.Shift.testFlag(TShiftStateFlag::Alt))
            return nullptr;
        // The band begins at the press, not at this first move, so the distance already travelled
        // is inside it.
        return std::make_unique<TRangeSelectionGesture>(FEditor, FEditor.Mouse().FirstMousePos(),
                                                        event.Pos);
    }

  private:
    TEditor& FEditor;
};

} // namespace

void addRangeSelection(TEditor& editor)
{
    editor.Mouse().addGestureSource(gesturerank::RangeSelection,
                                    std::make_unique<TRangeSelectionSource>(editor));
}
