/*
 * Works out where a line ends from its start, the moving point and the panel's settings.
 * applyLinePanel gets a unit direction from calcRelativeLineDirection, which draws a reference
 * from each usable edge through referenceOf and keeps the best turned candidate, and then lays the
 * length along it. Nothing is stored between calls, so equal inputs give equal ends.
 */
#include "editor/tools/LinePanel.h"

#include "editor/EditorControls.h"
#include "model/drawing/ShapeList.h"
#include "model/geometry/Geometry.h"

#include <cmath>

namespace {

const TKV_Path* lineWithId(const TShapeList& drawing, int id)
{
    const TKV_Path* shape = drawing.findShapeByID(id);
    return shape && shape->is(TShapeKind::Line) ? shape : nullptr;
}

// The direction a drawn line gives the angle at p0, if the entry belongs to a LINE.
bool referenceOf(const TEdgeDraggingInfo& edge, const TPointF& p0, const TPointF& towardsP1,
                 const TShapeList& drawing, TPointF& reference)
{
    if (!edge.FIntersection) {
        const TKV_Path* line = lineWithId(drawing, edge.FKVPath);
        if (!line)
            return false;
        // The reference runs from the end lying at p0 to the far one: a line from (0, 0) to (10,
        // 0) whose end point is at p0 gives (-1, 0).
        if (edge.FDraggingStartPt)
            reference = calcUnitVector(line->StartPt(), line->EndPt());
        else if (edge.FDraggingEndPt)
            reference = calcUnitVector(line->EndPt(), line->StartPt());
        else
            return false;
        return true;
    }
    // At an intersection: of the directions from p0 to the ends of its lines, the one that
    // points most nearly towards p1.
    bool found = false;
    float bestCos = 0;
    for (const int id : {edge.FIntersection->PathID1, edge.FIntersection->PathID2}) {
        const TKV_Path* line = lineWithId(drawing, id);
        if (!line)
            continue;
        for (const TPointF& end : {line->StartPt(), line->EndPt()}) {
            const TPointF direction = calcUnitVector(p0, end);
            const float cosine = calcCosBetween(direction, towardsP1);
            // `found` lets the first direction in even when its cosine is negative, which a
            // comparison with the initial 0 would turn away. A larger cosine means a smaller angle
            // to p1, and on a tie the earlier direction stays.
            if (!found || cosine > bestCos) {
                found = true;
                bestCos = cosine;
                reference = direction;
            }
        }
    }
    return found;
}

double distanceTo(const TPointF& p0, const TPointF& direction, const TPointF& p1)
{
    // Measures from the point one unit out from p0. As the candidates share p0 and are all unit
    // vectors, the shorter distance belongs to the smaller angle towards p1.
    return std::hypot(double(p0.x) + direction.x - p1.x, double(p0.y) + direction.y - p1.y);
}

} // namespace

TLineDirection calcRelativeLineDirection(const TPointF& p0, const TPointF& p1, bool isRelative,
                                         float angle,
                                         const std::vector<TEdgeDraggingInfo>& edgesAtP0,
                                         const TShapeList& drawing)
{
    TLineDirection result;
    result.Direction = calcUnitVector(p0, p1);
    if (!isRelative)
        return result;
    const TPointF towardsP1 = result.Direction;
    double bestDistance = 0;
    for (const TEdgeDraggingInfo& edge : edgesAtP0) {
        TPointF reference;
        if (!referenceOf(edge, p0, towardsP1, drawing, reference))
            continue;
        // With p0 at (0, 0), reference (1, 0), angle 30 and p1 at (10, 5), the candidates are
        // about (0.87, 0.5) and (0.87, -0.5). Their distances are about 10.18 and 10.66, so +30
        // wins.
        for (const float signedAngle : {angle, -angle}) {
            const TPointF candidate = rotateUnitVector(reference, signedAngle);
            const double d = distanceTo(p0, candidate, p1);
            // IsRelative also tells whether a candidate has been stored yet, so the initial
            // bestDistance of 0 is never compared against.
            if (!result.IsRelative || d < bestDistance) {
                result.IsRelative = true;
                bestDistance = d;
                result.Direction = candidate;
                result.Reference = reference;
                result.Angle = signedAngle;
            }
        }
    }
    return result;
}

bool asksRelativeAngle(const TDrawingToolControls& panel)
{
    return panel.rbLineRelativeAngle && panel.nbLineAngle != 0;
}

TLinePanelEnd applyLinePanel(const TPointF& p0, const TPointF& p1,
                             const TDrawingToolControls& panel,
                             const std::vector<TEdgeDraggingInfo>& edgesAtP0,
                             const TShapeList& drawing)
{
    TLinePanelEnd result;
    // Fills only the direction part of the result; End is set separately on both paths below.
    static_cast<TLineDirection&>(result) = calcRelativeLineDirection(
        p0, p1, asksRelativeAngle(panel), float(panel.nbLineAngle), edgesAtP0, drawing);
    if (!result.IsRelative && !panel.chkLineLength) {
        // Unit direction times the distance would only add rounding to p1.
        result.End = p1;
        return result;
    }
    const double length = panel.chkLineLength
                              ? panel.nbLineLength
                              : std::hypot(double(p1.x) - p0.x, double(p1.y) - p0.y);
    // Here p1 gives at most the direction and the distance. From p0 (1, 1) with direction (0.6,
    // 0.8) and a fixed length of 5, the end is (4, 5), however far away p1 is.
    result.End = {float(p0.x + result.Direction.x * length),
                  float(p0.y + result.Direction.y * length)};
    return result;
}
