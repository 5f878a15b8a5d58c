/*
 * Walks the back pointers in the vertices from the end of a route towards its start and draws the
 * joint behind each step. The paths are mapped to canvas units before they are drawn, so the zoom
 * does not scale the line thickness.
 */
#include "editor/ruler/RouteDrawing.h"

#include "editor/view/ViewTransform.h"
#include "model/network/VertexNetwork.h"
#include "model/shape/KV_Path.h"
#include "platform/Canvas.h"

#include <QTransform>

const TRouteVertex* drawRoute(TCanvas& canvas, const TVertexNetwork& network,
                              const TRouteVertex* vertex, const TShapeList& drawing,
                              const TViewTransform& view, TAlphaColor color, float thickness)
{
    canvas.setStrokeColor(color);
    canvas.setFillColor(color);
    canvas.setStrokeThickness(thickness);
    canvas.setStrokeDash(TStrokeDash::Solid);
    // A point is scaled first and then moved: with scale 2 and offset 10, x = 5 lands at 20.
    const QTransform toCanvas = QTransform::fromTranslate(view.Offset().x, view.Offset().y)
                                    .scale(view.Scale().x, view.Scale().y);
    // Bounded by the vertex count, so that broken back pointers cannot loop for ever.
    for (int steps = network.Count(); vertex && vertex->MinDistJoint() && steps > 0; --steps) {
        // A joint that yields no path draws nothing, but the walk still goes on.
        if (const std::unique_ptr<TKV_Path> stretch =
                vertex->MinDistJoint()->getActualPath(drawing))
            canvas.DrawPath(toCanvas.map(stretch->Data().toPainterPath()), 1.0);
        vertex = vertex->MinDistFromVertex();
    }
    return vertex;
}
