#pragma once

#include "editor/paint/ShapePaintContext.h"
#include "platform/PointF.h"

class TCanvas;
class TKV_Path;

// Paints single shapes of the drawing on a canvas: the outline of each type, the selection
// handles (on the screen only), the live geometry of a shape whose end is being dragged, the
// drawing-direction arrow, layer dimming and the offset ticks of a Bezier. The same painter serves
// the screen, the print preview and the printer; the context says which.
//
// Nothing is copied or changed: outlines are stroked from the shape's own millimetre geometry
// through the canvas's view transform, and a fresh outline is built only for an arc whose end is
// being dragged. Stroke thickness and handles are in canvas pixels. Every painter gives the canvas
// its transform back; stroke and fill stay as the painter left them, except after drawShape,
// which restores them too.
class TShapePainter {
  public:
    // The context must outlive the painter; it is read anew at every call.
    explicit TShapePainter(const TShapePaintContext& context) : m_context(context) {}

    // ---- one paint of the canvas ----
    // Starts a paint: forgets the ellipse seen in the last one.
    void beginPaint() { m_lastSelectedEllipse = nullptr; }
    // The last selected ungrouped ellipse painted since beginPaint; null when none.
    const TKV_Path* lastSelectedEllipse() const { return m_lastSelectedEllipse; }
    // Ends a paint: shows the info of that ellipse once (showShapeInfo hook).
    void finishPaint();

    // ---- painters ----
    // Paints one shape: skipped when it is a hidden dimension line; sets its stroke unless
    // strokeAlreadySet; the painter of its type; the direction arrow when asked for.
    void drawShape(TCanvas& canvas, const TKV_Path& shape, bool strokeAlreadySet);
    // 0.5 for a shape off the active layer while layers are highlighted on the screen, else 1.
    float getLayerOpacity(const TKV_Path& shape) const;
    // Selected, in no group, and painted for the screen.
    bool showsHandles(const TKV_Path& shape) const;

    void drawLineShape(TCanvas& canvas, const TKV_Path& shape);
    // forceHandles: handles even when the shape would show none (previews).
    void drawBezierShape(TCanvas& canvas, const TKV_Path& shape, bool forceHandles);
    void drawEllipseShape(TCanvas& canvas, const TKV_Path& shape);
    void drawArcShape(TCanvas& canvas, const TKV_Path& shape);
    void drawDotOrHoleShape(TCanvas& canvas, const TKV_Path& shape);
    void drawTextShape(TCanvas& canvas, const TKV_Path& shape);
    // A shape of a type without a painter of its own: its own colour and dash, its thickness
    // times the print factor, at full opacity.
    void drawGenericShape(TCanvas& canvas, const TKV_Path& shape);

    // An open arrow head at the end of the stored outline, pointing along it, in the current
    // stroke. Nothing for an outline without two distinct points.
    void drawPathDirection(TCanvas& canvas, const TKV_Path& shape);
    // Orange ticks across a Bezier every `spacing` mm along it, `halfLength` mm to each side.
    void drawBezierOffsetSupport(TCanvas& canvas, const TKV_Path& shape, float spacing,
                                 float halfLength);
    // A round handle about a canvas point (corners of template paths).
    void drawHandleMark(TCanvas& canvas, const TPointF& canvasPoint);
    // Two strokes from tip to tip + length x (direction turned by +angle and by -angle degrees),
    // tip and length in millimetres, at full opacity in the current stroke.
    void drawArrowHead(TCanvas& canvas, const TPointF& tip, const TPointF& direction, float angle,
                       float length);

  private:
    TEdgeDragPoints edgeDraggingPoints(const TKV_Path& shape) const;
    TPointF toScreen(const TPointF& real) const { return m_context.realToScreen(real); }
    double logScale() const;
    bool printingOrPreviewing() const
    {
        return m_context.IsPrinting || m_context.IsPrintPreviewing;
    }
    void drawDotMarker(TCanvas& canvas, const TKV_Path& shape, const TPointF& center);
    // With the level of detail: paints a shape that spans less than a pixel as one pixel in its
    // stroke colour and tells whether it did. Dots and holes, shapes showing handles and
    // previews keep their own painting.
    bool drawTinyShapeAsPixel(TCanvas& canvas, const TKV_Path& shape);

    const TShapePaintContext& m_context;
    const TKV_Path* m_lastSelectedEllipse = nullptr;
};
