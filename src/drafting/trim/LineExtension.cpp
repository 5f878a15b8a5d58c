/*
 * Brings two lines to the point where their infinite extensions cross. The crossing is found
 * first, without touching either line, and then the nearer end of each is moved onto it.
 * extendLinesToCrossing does this on lines handed to it directly, while the command applies the
 * same steps to the two selected lines inside a document edit.
 */
#include "drafting/trim/LineExtension.h"

#include "editor/Editor.h"
#include "editor/document/Document.h"
#include "editor/document/DocumentEdit.h"
#include "editor/selection/Selection.h"
#include "model/geometry/Geometry.h"
#include "model/intersections/IntersectionFinder.h"
#include "model/shape/KV_Path.h"

namespace {

bool isEndOf(const TKV_Path& line, const TPointF& pt)
{
    return isSamePoint(pt, line.StartPt(), kSameToHundredth) ||
           isSamePoint(pt, line.EndPt(), kSameToHundredth);
}

} // namespace

std::optional<TPointF> findExtensionCrossing(const TKV_Path& line1, const TKV_Path& line2)
{
    // Forced: the lines count as infinite.
    const std::vector<TIntersection> meetings = calcIntersections(line1, line2, nullptr, true);
    // Parallel lines give no crossing, and more than one would leave no single point to aim for.
    if (meetings.size() != 1)
        return std::nullopt;
    const TPointF crossing = meetings.front().Point;
    // Both must already end there. With (0,0)-(10,0) and (10,5)-(10,2) the crossing (10,0) is an
    // end of the first only, so the second still grows to (10,5)-(10,0).
    if (isEndOf(line1, crossing) && isEndOf(line2, crossing))
        return std::nullopt;
    return crossing;
}

void moveNearerEndTo(TKV_Path& line, const TPointF& crossing)
{
    const TPointF start = line.StartPt();
    const TPointF end = line.EndPt();
    // For (0,0)-(10,0) and a crossing at (4,0) the start is nearer, giving (4,0)-(10,0). At (5,0)
    // the distances tie and the end moves, giving (0,0)-(5,0).
    if (distanceOf(start, crossing) < distanceOf(end, crossing))
        line.drawLinePath(crossing, end);
    else
        line.drawLinePath(start, crossing);
}

bool extendLinesToCrossing(TKV_Path& line1, TKV_Path& line2, TPointF* crossing)
{
    const std::optional<TPointF> found = findExtensionCrossing(line1, line2);
    if (!found)
        return false;
    moveNearerEndTo(line1, *found);
    moveNearerEndTo(line2, *found);
    if (crossing)
        *crossing = *found;
    return true;
}

void actExtendOrTrimLinesExecute(TEditor& editor)
{
    const std::vector<const TKV_Path*> selected = editor.Selection().getSelectedShapes(true, true);
    if (selected.size() != 2 || !selected[0]->is(TShapeKind::Line) ||
        !selected[1]->is(TShapeKind::Line))
        return;
    // Computed once from both lines as they stand, so moving the first can't shift the target of
    // the second.
    const std::optional<TPointF> crossing = findExtensionCrossing(*selected[0], *selected[1]);
    if (!crossing)
        return;
    const int id1 = selected[0]->ID();
    const int id2 = selected[1]->ID();
    TDocumentEdit edit(editor.Document());
    for (const int id : {id1, id2}) {
        if (TKV_Path* line = edit.change(id))
            moveNearerEndTo(*line, *crossing);
    }
    edit.commit();
    editor.repaintCanvas();
}
