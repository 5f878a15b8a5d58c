#pragma once

#include "platform/PointF.h"
#include "platform/RectF.h"

#include <functional>
#include <optional>
#include <utility>

class TKV_Path;
class TShapeList;

// What a conversion with snapping asks of the editor, which knows the drawing and the keys.
struct TViewSnapping {
    // The snap target nearest the canvas point within 5 pixels, over the whole drawing
    // (selected shapes included); nothing when there is none.
    std::function<std::optional<TPointF>(const TPointF& screen)> findSnapPoint;
    // Ctrl held in the last mouse event: snapping is off for every conversion.
    std::function<bool()> isCtrlHeld;
};

// The view of the canvas: canvas pixels = millimetres x FScale + FOffset, per axis, without
// rotation or mirroring (y points down in both). Both scale components normally hold the same
// value; where one factor is needed the horizontal one is used. Also holds the pan that a drag
// with the right or middle button is doing. The view is neither saved nor undone.
class TViewTransform {
  public:
    static constexpr float kInitialScale = 10.0f;
    // Limits of the wheel zoom (View All and direct setting may go beyond them).
    static constexpr float kMinWheelScale = 0.5f;
    static constexpr float kMaxWheelScale = 200.0f;

    // The first view: resetViewTransform.
    TViewTransform() = default;

    TPointF Scale() const { return FScale; }
    void setScale(const TPointF& scale) { FScale = scale; }
    TPointF Offset() const { return FOffset; }
    void setOffset(const TPointF& offset) { FOffset = offset; }
    // Without it, conversions that ask for snapping convert plainly.
    void setSnapping(TViewSnapping snapping) { FSnapping = std::move(snapping); }

    // ---- conversions ----
    TPointF realToScreen(const TPointF& real) const;
    TPointF realXYToScreen(float x, float y) const { return realToScreen({x, y}); }
    // The drawing point under a canvas point, rounded to 0.001 mm (ties to even). With snap,
    // a snap target found there is returned as it is, unless Ctrl is held.
    TPointF screenToReal(const TPointF& screen, bool snap) const;
    TPointF screenXYToReal(float x, float y, bool snap) const { return screenToReal({x, y}, snap); }
    // The rectangle whose corners are the canvas points of the rectangle's two corners.
    TRectF realRectToScreen(const TRectF& real) const;
    // The part of the drawing, in mm, that a canvas of this size shows.
    TRectF getVisibleRect(float canvasWidth, float canvasHeight) const;
    // Turns a shape's outline into canvas coordinates in place: scaled by FScale, then moved by
    // `offset` (FOffset, or the offset of a printed page or preview). For copies made to paint.
    void transformPathToScreen(TKV_Path& shape, const TPointF& offset) const;

    // ---- changing the view ----
    // Scale (10, 10), offset (0, 0).
    void resetViewTransform();
    // "View All": fits the drawing's boundary grown by 5 mm into the canvas, the scale a
    // multiple of 0.1, the grown boundary's top-left corner at about canvas (-5, -5). An empty
    // drawing gets the first view. A canvas without area leaves the view as it is (false).
    bool viewAll(const TShapeList& drawing, float canvasWidth, float canvasHeight);
    // The same for a non-empty drawing with this boundary.
    bool fitBoundary(const TRectF& boundary, float canvasWidth, float canvasHeight);
    // Zooms by 2^(delta / 500), kept within the wheel limits, so that the drawing point under
    // the mouse stays under it.
    void wheelZoom(const TPointF& lastMousePos, int delta);
    // Moves the drawing by half the wheel delta (truncated): right for a positive delta
    // horizontally, up for a positive delta vertically.
    void wheelPanHorizontally(int delta);
    void wheelPanVertically(int delta);

    // ---- pan by dragging with the right or middle button ----
    // At the press: remembers the offset the pan starts from.
    void beginScreenDrag();
    // At a move: while a pan runs, the offset follows the mouse from the press position; true
    // when it did (the canvas needs a repaint).
    bool dragScreen(const TPointF& firstMousePos, const TPointF& mousePos);
    // At any release.
    void endScreenDrag() { FIsScreenDragging = false; }
    bool IsScreenDragging() const { return FIsScreenDragging; }
    TPointF OriginalOffset() const { return FOriginalOffset; }

  private:
    TPointF plainScreenToReal(const TPointF& screen) const;

    TPointF FScale{kInitialScale, kInitialScale};
    TPointF FOffset;
    TPointF FOriginalOffset;
    bool FIsScreenDragging = false;
    TViewSnapping FSnapping;
};
