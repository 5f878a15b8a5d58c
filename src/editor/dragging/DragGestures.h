#pragma once

#include "editor/dragging/ShapeDrag.h"
#include "editor/mouse/MouseGesture.h"

#include <memory>

class TEditor;
struct TEdgeDragState;

// Drags one or more ends of the selected shapes; nothing changes until the release, which
// rebuilds the dragged shapes (finishEdgeDrag). A release less than a pixel from the press
// changes nothing and counts as a click.
class TEdgeDragGesture : public IMouseGesture {
  public:
    TEdgeDragGesture(TEditor& editor, std::shared_ptr<TEdgeDragState> drag);
    bool move(const TMouseEvent& event) override;
    TGestureEnd release(const TMouseEvent& event) override;
    // Esc drops the drag, the tool's clicked points and the selection; nothing changes.
    TGestureEscape escape() override;

  private:
    // The drag is over: the shared state, the moving shapes and the extra snap targets go.
    void endDrag();

    TEditor& FEditor;
    std::shared_ptr<TEdgeDragState> FDrag;
};

// Moves the selected shapes with the mouse (TShapeDrag). A pasted selection follows the mouse
// until the next release, wherever it is.
class TShapeDragGesture : public IMouseGesture {
  public:
    TShapeDragGesture(TEditor& editor, const TPointF& firstMousePos, bool pasted);
    bool move(const TMouseEvent& event) override;
    TGestureEnd release(const TMouseEvent& event) override;
    // Esc does nothing while shapes are dragged.
    TGestureEscape escape() override { return TGestureEscape::Held; }

  private:
    TEditor& FEditor;
    TPointF FFirstMousePos;
    bool FPasted;
    TShapeDrag FDrag;
};

// Starts an end drag at the first move after a left press while a snap point is shown, when
// selected shapes' ends lie under the mouse.
class TEdgeDragSource : public IMouseGestureSource {
  public:
    TEdgeDragSource(TEditor& editor, std::shared_ptr<TEdgeDragState> drag);
    std::unique_ptr<IMouseGesture> startOnMove(const TMouseEvent& event) override;

  private:
    TEditor& FEditor;
    std::shared_ptr<TEdgeDragState> FDrag;
};

// Starts a shape drag at the first move after a left press over a selected shape (7-pixel
// setting, active layer) or, with nothing under the mouse, from a handle of a selected circle.
class TShapeDragSource : public IMouseGestureSource {
  public:
    explicit TShapeDragSource(TEditor& editor) : FEditor(editor) {}
    std::unique_ptr<IMouseGesture> startOnMove(const TMouseEvent& event) override;

  private:
    TEditor& FEditor;
};
