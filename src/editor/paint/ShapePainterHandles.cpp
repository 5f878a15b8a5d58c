/*
 * Draws the small markers and box outlines that sit over a shape, using whatever stroke the canvas
 * currently holds. setHandleStroke replaces that stroke without restoring the old one, so it has
 * to run before the draw calls it is meant for. Square and round markers are fitted to the same
 * square about their point.
 */
#include "editor/paint/ShapePainterHandles.h"

#include "platform/Canvas.h"

#include <QPainterPath>

namespace shapehandles {

namespace {

QRectF squareAbout(const TPointF& p)
{
    // A point (10, 20) gives the rectangle starting at (7, 17), 6 wide and 6 high.
    return QRectF(double(p.x) - kHandleSize, double(p.y) - kHandleSize, 2 * kHandleSize,
                  2 * kHandleSize);
}

} // namespace

void setHandleStroke(TCanvas& canvas, TAlphaColor color, TStrokeDash dash)
{
    canvas.setStrokeColor(color);
    canvas.setStrokeDash(dash);
    canvas.setStrokeThickness(1.0f);
}

void drawSquareHandle(TCanvas& canvas, const TPointF& p, double opacity)
{
    canvas.DrawRect(squareAbout(p), opacity);
}

void drawRoundHandle(TCanvas& canvas, const TPointF& p, double opacity)
{
    canvas.DrawEllipse(squareAbout(p), opacity);
}

void drawBezierHandles(TCanvas& canvas, std::initializer_list<TPointF> points, double opacity)
{
    QPainterPath path;
    for (const TPointF& p : points)
        path.addRect(squareAbout(p));
    canvas.DrawPath(path, opacity);
}

void drawBoxEdges(TCanvas& canvas, const TPointF& a, const TPointF& b, const TPointF& c,
                  const TPointF& d, double opacity)
{
    canvas.DrawLine(a, b, opacity);
    canvas.DrawLine(b, c, opacity);
    canvas.DrawLine(c, d, opacity);
    canvas.DrawLine(d, a, opacity);
}

} // namespace shapehandles
