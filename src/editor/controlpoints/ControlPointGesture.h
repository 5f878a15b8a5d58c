#pragma once

#include "editor/mouse/MouseGesture.h"

#include <memory>

class TEditor;
struct TControlPointState;

// Drags a Bezier control point from the press to the release. Meanwhile the curve is painted in
// the overlay pass with the control point at the mouse, so the cached static layer survives. A
// release that moved puts the control point at the snapped drawing point of the mouse (with
// Shift also mirroring the joint curve's handle) in one undo step; a click changes nothing.
class TControlPointDragGesture : public IMouseGesture {
  public:
    TControlPointDragGesture(TEditor& editor, std::shared_ptr<TControlPointState> state);
    ~TControlPointDragGesture() override;
    TControlPointDragGesture(const TControlPointDragGesture&) = delete;
    TControlPointDragGesture& operator=(const TControlPointDragGesture&) = delete;

    bool move(const TMouseEvent&) override { return true; }
    TGestureEnd release(const TMouseEvent& event) override;

  private:
    TEditor& FEditor;
    std::shared_ptr<TControlPointState> FState;
};

// Every press forgets the joint commands' target; a left press on a control point of a selected
// Bezier of no group starts the drag.
class TControlPointDragSource : public IMouseGestureSource {
  public:
    TControlPointDragSource(TEditor& editor, std::shared_ptr<TControlPointState> state)
        : FEditor(editor), FState(std::move(state))
    {
    }
    std::unique_ptr<IMouseGesture> startOnPress(const TMouseEvent& event) override;

  private:
    TEditor& FEditor;
    std::shared_ptr<TControlPointState> FState;
};
