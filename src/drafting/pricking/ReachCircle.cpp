/*
 * Finds the points a press can reach by crossing a temporary circle with the shapes of the
 * document.
 */
#include "drafting/pricking/ReachCircle.h"

#include "editor/document/Document.h"
#include "editor/document/IntersectionBookkeeping.h"
#include "model/intersections/Intersection.h"
#include "model/shape/KV_Path.h"

std::vector<TPointF> calcReachPoints(const TDocument& document, int layerId, const TPointF& center,
                                     float radius)
{
    std::vector<TPointF> points;
    // Written as a negation so that a NaN radius is turned away along with zero and negative ones.
    if (!(radius > 0))
        return points;
    // A probe: never part of the drawing, no palette entry, no id.
    TKV_Path probe(-1, 0xFFFFFFFF, 1.0f, TStrokeDash::Dot, -1);
    // The ellipse is given by its full width and height, hence twice the radius.
    probe.drawEllipsePath(center, 2 * radius, 2 * radius);
    probe.setLayerID(layerId);
    TIntersections crossings;
    calcIntersectionsOfShape(document.PathList(), crossings, probe, &document.shapeIndex());
    for (const TIntersection& crossing : crossings)
        points.push_back(crossing.Point);
    return points;
}
