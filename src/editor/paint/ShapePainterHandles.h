#pragma once

#include "platform/AlphaColor.h"
#include "platform/PointF.h"
#include "platform/StrokeDash.h"

#include <initializer_list>

class TCanvas;

// The selection handles drawn over a shape, in canvas pixels with the canvas transform reset.
namespace shapehandles {

// Half the side of a square handle and the radius of a round one.
constexpr double kHandleSize = 3.0;

// Handles are stroked 1 pixel thick in `color` with `dash`.
void setHandleStroke(TCanvas& canvas, TAlphaColor color, TStrokeDash dash);
// The square p - (3, 3) to p + (3, 3).
void drawSquareHandle(TCanvas& canvas, const TPointF& p, double opacity = 1.0);
// The circle of radius 3 about p.
void drawRoundHandle(TCanvas& canvas, const TPointF& p, double opacity = 1.0);
// The squares of a Bezier's handles about every point, gathered in one path and stroked once.
void drawBezierHandles(TCanvas& canvas, std::initializer_list<TPointF> points, double opacity);
// Lines along the edges of the quadrilateral a-b-c-d (a box given by its corners in order).
void drawBoxEdges(TCanvas& canvas, const TPointF& a, const TPointF& b, const TPointF& c,
                  const TPointF& d, double opacity);

} // namespace shapehandles
