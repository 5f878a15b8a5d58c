/*
 * Intersects a circle about the origin with the outlines there once, then answers nearest-point
 * queries from the stored result. The constructor gathers shape ids from the snapping search and
 * the document's intersections, looks the shapes up and fills FMeetings; nearest() only scans that
 * list. A later edit of the drawing is therefore not seen until a new probe is built.
 */
#include "editor/tools/MarkingProbe.h"

#include "editor/Editor.h"
#include "editor/document/Document.h"
#include "editor/document/IntersectionBookkeeping.h"
#include "editor/document/IntersectionQueries.h"
#include "editor/layers/LayerModes.h"
#include "editor/pallets/Pallets.h"
#include "editor/snapping/Snapping.h"
#include "model/geometry/Geometry.h"
#include "model/shape/KV_Path.h"

#include <algorithm>

namespace {

// The shapes at the origin (both of an intersection), each followed by the shapes that meet it,
// crossings included; each once.
std::vector<int> candidateShapes(const TEditor& editor, const TPointF& origin)
{
    const TDocument& document = editor.Document();
    std::vector<int> ids;
    const auto addWithConnected = [&](int id) {
        // Several edges and intersections at the origin can name the same shape, so an id already
        // listed is skipped.
        if (std::find(ids.begin(), ids.end(), id) != ids.end())
            return;
        ids.push_back(id);
        collectConnectedShapes(document.Intersections(), id, ids, true);
    };
    for (const TEdgeDraggingInfo& edge : editor.Snapping().findNearestEdgesAt(origin)) {
        if (edge.FIntersection) {
            addWithConnected(edge.FIntersection->PathID1);
            addWithConnected(edge.FIntersection->PathID2);
        } else {
            addWithConnected(edge.FKVPath);
        }
    }
    // A temporary marking line only makes the origin findable; no mark goes on it.
    std::erase_if(ids, [&document](int id) { return document.isTransient(id); });
    return ids;
}

} // namespace

TMarkingProbe::TMarkingProbe(const TEditor& editor, const TPointF& origin, double distance)
    : FOrigin(origin), FDistance(distance), FCandidates(candidateShapes(editor, origin))
{
    const TDocument& document = editor.Document();
    std::vector<const TKV_Path*> shapes;
    for (const int id : FCandidates)
        if (const TKV_Path* shape = document.findShapeByID(id))
            shapes.push_back(shape);
    // FMeetings stays empty here, so nearest() returns nothing.
    if (shapes.empty())
        return;
    const TDrawPen& pen = editor.Pallets().pen();
    // The last argument, -1, is the number by which nearest() tells this circle from the shapes it
    // meets.
    TKV_Path circle(editor.PalletList().getSelectedPalletIndex(), pen.Color, pen.Thickness,
                    pen.Dash, -1);
    // The path takes full diameters, not radii: a distance of 12.5 needs 25.
    const float diameter = float(2 * distance);
    circle.drawEllipsePath(origin, diameter, diameter);
    circle.flattenAndClean(0.3f);
    circle.setLayerID(editor.Layers().ActiveLayer());
    calcIntersectionsOfShape(document.PathList(), shapes, FMeetings, circle);
}

std::optional<TMarkingProbe::THit> TMarkingProbe::nearest(const TPointF& pt) const
{
    std::optional<THit> best;
    float bestDistance = 0;
    for (const TIntersection& meeting : FMeetings) {
        const float d = distanceOf(meeting.Point, pt);
        // The first meeting is taken whatever its distance, as bestDistance means nothing before
        // that. With distances 4, 3, 3 the second meeting wins and the third is skipped.
        if (best && !(d < bestDistance))
            continue;
        bestDistance = d;
        // The circle can stand on either side of a meeting, so the other side is reported: -1 and
        // 7 give 7, as do 7 and -1.
        best = THit{meeting.PathID1 == -1 ? meeting.PathID2 : meeting.PathID1, meeting.Point};
    }
    return best;
}
