#pragma once

#include "editor/RankedList.h"
#include "editor/mouse/MouseGesture.h"

#include <functional>
#include <memory>

class TCanvas;
class TEditor;

// The canvas's mouse handlers and the state of the gesture under way. A press or the first move
// after it starts at most one gesture (IMouseGesture) from the sources registered in rank order;
// it lives until the release. A release that no gesture ended goes to the click handlers, among
// them the pressed tool. The wheel goes to the wheel handlers. Subsystems register their sources
// and handlers at start, so the dispatcher never includes them.
class TMouseDispatcher {
  public:
    using TClickHandler = std::function<bool(const TCanvasClick&)>;
    using TDoubleClickHandler = std::function<bool(const TMouseEvent&)>;
    // Delta as the user means it: already reversed when the settings ask for that.
    using TWheelHandler = std::function<bool(int delta, TShiftState shift)>;

    explicit TMouseDispatcher(TEditor& editor);
    TMouseDispatcher(const TMouseDispatcher&) = delete;
    TMouseDispatcher& operator=(const TMouseDispatcher&) = delete;

    // ---- registration (ranks in MouseGesture.h) ----
    void addGestureSource(int rank, std::unique_ptr<IMouseGestureSource> source);
    void addClickHandler(int rank, TClickHandler handler);
    // After the pressed tool, which sees a double click first.
    void addDoubleClickHandler(int rank, TDoubleClickHandler handler);
    // A handler whose steps only move or zoom the view says so: after its steps the canvas is
    // asked for a repaint of the view, which keeps its picture of the drawing.
    void addWheelHandler(int rank, TWheelHandler handler, bool changesViewOnly = false);

    // Starts a gesture without a press (pasted shapes hang on the mouse until the next click): it
    // takes the moves, with or without a button, and ends at the next release.
    void beginGesture(std::unique_ptr<IMouseGesture> gesture);

    // ---- the canvas's handlers (positions in canvas pixels) ----
    void pboxMouseDown(TMouseButton button, TShiftState shift, float x, float y);
    void pboxMouseMove(TShiftState shift, float x, float y);
    void pboxMouseUp(TMouseButton button, TShiftState shift, float x, float y);
    // The second press of a double click has just been handled as a press.
    void pboxDblClick();
    // A zero delta (some devices send one) does nothing.
    void pboxMouseWheel(TShiftState shift, int wheelDelta);
    // Esc while a gesture runs: it is asked what becomes of it (TGestureEscape). True when Esc
    // does nothing more.
    bool escapeGesture();

    // ---- state ----
    bool IsMouseDown() const { return FIsMouseDown; }
    TPointF FirstMousePos() const { return FFirstMousePos; }
    TPointF LastMousePos() const { return FLastMousePos; }
    TShiftState LastShiftState() const { return FLastShiftState; }
    // The keys change these too: Shift shows its previews, the arrow keys pan.
    void setLastShiftState(TShiftState shift) { FLastShiftState = shift; }
    void setLastMousePos(const TPointF& pos) { FLastMousePos = pos; }
    // The last left click was used by the pressed tool.
    bool ShapeCreated() const { return FShapeCreated; }
    const IMouseGesture* activeGesture() const { return FGesture.get(); }
    // Less than one pixel from the last press.
    bool isClickWithoutMove(const TPointF& pos) const;
    // The gesture under way, painted in the overlay pass.
    void paintOverlay(TCanvas& canvas) const;

  private:
    TCanvasClick clickAt(TMouseButton button, TShiftState shift, const TPointF& pos) const;

    TEditor& FEditor;
    TRankedList<std::unique_ptr<IMouseGestureSource>> FSources;
    TRankedList<TClickHandler> FClickHandlers;
    TRankedList<TDoubleClickHandler> FDoubleClickHandlers;
    struct TWheelEntry {
        TWheelHandler Handler;
        bool ChangesViewOnly = false;
    };
    TRankedList<TWheelEntry> FWheelHandlers;
    std::unique_ptr<IMouseGesture> FGesture;

    bool FIsMouseDown = false;
    bool FDoubleClicked = false;
    bool FShapeCreated = false;
    TPointF FFirstMousePos;
    TPointF FLastMousePos;
    TShiftState FLastShiftState;
};
