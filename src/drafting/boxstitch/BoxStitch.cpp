/*
 * Projects the holes of the selected source lines onto the selected target lines. For each hole
 * the nearest straight piece of a source gives a normal, a temporary probe line along that normal
 * is intersected with the targets, and the partner hole goes to the nearest hit or else to the
 * nearest target end. The two search helpers settle that position, and the new holes are collected
 * in one document edit.
 */
#include "drafting/boxstitch/BoxStitch.h"

#include "drafting/boxstitch/NewHole.h"
#include "drafting/holes/HoleCount.h"
#include "drafting/pricking/StitchControls.h"
#include "drafting/pricking/StitchDirection.h"
#include "editor/Editor.h"
#include "editor/document/Document.h"
#include "editor/document/DocumentEdit.h"
#include "editor/document/IntersectionBookkeeping.h"
#include "editor/layers/LayerModes.h"
#include "editor/pallets/Pallets.h"
#include "editor/selection/Selection.h"
#include "editor/settings/KV_Options.h"
#include "model/geometry/Geometry.h"
#include "model/geometry/StraightSegment.h"
#include "model/shape/KV_Path.h"

bool nearestEndOfShapes(const std::vector<const TKV_Path*>& shapes, const TPointF& pt, TPointF& p)
{
    bool found = false;
    float best = 0;
    for (const TKV_Path* shape : shapes) {
        const float toStart = distanceOf(shape->StartPt(), pt);
        const float toEnd = distanceOf(shape->EndPt(), pt);
        const bool endWins = toEnd <= toStart;
        const float d = endWins ? toEnd : toStart;
        // `found` lets the first shape in whatever its distance. The strict comparison then keeps
        // the earlier shape on a tie: with best distances 5, 3 and 3, the second shape stays
        // chosen.
        if (!found || d < best) {
            p = endWins ? shape->EndPt() : shape->StartPt();
            best = d;
            found = true;
        }
    }
    return found;
}

TPointF nearestIntersectionPoint(const TIntersections& hits, const TPointF& pt)
{
    TPointF p(0, 0);
    float best = 0;
    bool found = false;
    for (const TIntersection& hit : hits) {
        const float d = distanceOf(hit.Point, pt);
        if (!found || d < best) {
            p = hit.Point;
            best = d;
            found = true;
        }
    }
    return p;
}

void actBoxStitchExecute(TEditor& editor, TPrickingIrons& irons, TStitchControls& controls)
{
    TPrickingIron* iron = currentIronOrSay(editor, irons);
    if (!iron)
        return;
    const std::vector<const TKV_Path*> holes = holesOnSelectedLines(editor, controls);
    std::vector<const TKV_Path*> sources;
    std::vector<const TKV_Path*> targets;
    for (const TKV_Path* line : editor.Selection().getSelectedShapes(true, true))
        (line->Temp_HasStichingHole() ? sources : targets).push_back(line);
    // Past this check there is a target, so the fallback to the nearest end below always sets a
    // point.
    if (targets.empty())
        return;

    const TShapeList& drawing = editor.PathList();
    const int layer = editor.Layers().ActiveLayer();
    const float reach = editor.Options().FBoxStitchDistance;
    TDocumentEdit edit(editor.Document());
    for (const TKV_Path* hole : holes) {
        edit.mark(hole->ID())->clearTempParams();
        const TPointF m = hole->storedCenter();
        const TKV_Path* source = nullptr;
        TPointF dir;
        if (!findNearestStraightSegment(sources, m, source, dir))
            continue;
        const TPointF n = rotateUnitVector(dir, 90);
        TKV_Path probe(editor.PalletList().getSelectedPalletIndex(), editor.Pallets().pen().Color,
                       editor.Pallets().pen().Thickness, editor.Pallets().pen().Dash, -1);
        probe.setLayerID(layer);
        // The probe runs `reach` to both sides, so it doesn't matter which way the normal points.
        // For a hole at (10, 5) on a horizontal piece and a reach of 20, it spans y from -15 to 25
        // at x = 10. It is never added to the drawing.
        probe.drawLinePath(m + n * reach, m - n * reach);
        TIntersections hits;
        calcIntersectionsOfShape(drawing, targets, hits, probe);
        TPointF p;
        if (!hits.isEmpty())
            p = nearestIntersectionPoint(hits, m);
        else
            nearestEndOfShapes(targets, m, p);
        const TKV_Path* target = nullptr;
        // Overwrites `dir`, until now the source's direction, so that the partner is turned along
        // the target at p.
        findNearestStraightSegment(targets, p, target, dir);
        TPointF unused;
        float angle = 0;
        calcDirectionAndAngle(TPointF(0, 0), dir, unused, angle);
        edit.add(newStitchingHole(editor, p, *iron, controls.chkInverted, angle), layer);
    }
    edit.commit();
    editor.repaintCanvas();
}
