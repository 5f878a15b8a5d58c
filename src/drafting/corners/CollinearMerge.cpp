#include "drafting/corners/CollinearMerge.h"

#include "editor/document/Document.h"
#include "editor/document/DocumentEdit.h"
#include "editor/document/IntersectionQueries.h"
#include "model/corners/LinePairs.h"
#include "model/geometry/Geometry.h"
#include "model/shape/KV_Path.h"

namespace {

bool sameEnd(const TPointF& a, const TPointF& b)
{
    return isSamePoint(a, b, kSameToHundredth);
}

// The first shape joined to the line that continues it: on a visible layer, the line's layer,
// and parallel to it.
const TKV_Path* findContinuation(const TDocument& document, const TKV_Path& line)
{
    std::vector<int> joined;
    collectConnectedShapes(document.Intersections(), line.ID(), joined, false);
    for (const int id : joined) {
        const TKV_Path* other = document.findShapeByID(id);
        if (other && other != &line && document.PathList().layerVisible(other->LayerID()) &&
            other->LayerID() == line.LayerID() && isParallelLine(line, *other))
            return other;
    }
    return nullptr;
}

// The line's end that touches `other` moves to other's far end; other leaves the drawing.
void mergeLines(TDocumentEdit& edit, int lineId, int otherId)
{
    const TDocument& document = edit.document();
    const TKV_Path* other = document.findShapeByID(otherId);
    TKV_Path* line = edit.change(lineId);
    if (!other || !line)
        return;
    const TPointF otherStart = other->StartPt();
    const TPointF otherEnd = other->EndPt();
    TPointF start = line->StartPt();
    TPointF end = line->EndPt();
    if (sameEnd(start, otherStart))
        start = otherEnd;
    else if (sameEnd(start, otherEnd))
        start = otherStart;
    else if (sameEnd(end, otherEnd))
        end = otherStart;
    else
        end = otherEnd;
    edit.remove(otherId);
    line->drawLinePath(start, end);
    // The next search of the loop asks the intersections of the longer line.
    edit.refindIntersections(lineId);
}

} // namespace

bool mergeCollinearPieces(TDocumentEdit& edit, int lineId)
{
    TDocument& document = edit.document();
    bool merged = false;
    // Every merge takes a shape out of the drawing, so the loop ends.
    while (const TKV_Path* line = document.findShapeByID(lineId)) {
        const TKV_Path* other = findContinuation(document, *line);
        if (!other)
            break;
        mergeLines(edit, lineId, other->ID());
        merged = true;
    }
    return merged;
}
