/*
 * Copies the holes along selected curves onto a new straight line below the drawing. The command
 * checks the iron, asks for the stretch, widens the selection to a closed chain where there is
 * one, and collects the holes on those shapes. The walk then gives each hole a distance, which
 * layOutLine scales into a position on the new line.
 */
#include "drafting/boxstitch/StretchedLine.h"

#include "drafting/boxstitch/NewHole.h"
#include "drafting/boxstitch/StretchWalk.h"
#include "drafting/holes/HoleCount.h"
#include "drafting/pricking/ClosedChain.h"
#include "drafting/pricking/StitchControls.h"
#include "drafting/pricking/StitchDirection.h"
#include "editor/Editor.h"
#include "editor/document/Document.h"
#include "editor/document/DocumentEdit.h"
#include "editor/layers/LayerModes.h"
#include "editor/pallets/Pallets.h"
#include "editor/selection/Selection.h"
#include "editor/snapping/Snapping.h"
#include "model/holes/HolesOnPaths.h"
#include "model/shape/KV_Path.h"

namespace {

constexpr TAlphaColor kFirstHoleColor = 0xFF90EE90u; // light green
constexpr TAlphaColor kLastHoleColor = 0xFFFF0000u;  // red
// Gap in mm between the drawing and the new line below it.
constexpr float kGapBelowDrawing = 10.0f;

// The rotation of holes pricked along a line that runs towards +x.
float alongPlusX()
{
    // Uses the same calculation as the projected holes of the box stitch, so both share one angle
    // convention.
    TPointF unused;
    float angle = 0;
    calcDirectionAndAngle(TPointF(0, 0), TPointF(1, 0), unused, angle);
    return angle;
}

void markEnds(TDocumentEdit& edit, const TKV_Path& first, const TKV_Path& last)
{
    // With a single hole, first and last are the same shape and the second restyle leaves it red.
    const int lastId = last.ID();
    edit.restyle(first.ID())->setColor(kFirstHoleColor);
    edit.restyle(lastId)->setColor(kLastHoleColor);
}

void layOutLine(TEditor& editor, TPrickingIron& iron, bool inverted, const TStretchWalk& walk,
                double factor)
{
    // Measured before the new line is added, so that the line doesn't count towards its own
    // position. The walk must hold at least one hole, since front() and back() are read below.
    const TRectF bounds = getBoundaryOfShapes(editor.PathList());
    const double baseX = bounds.Left;
    const float baseY = bounds.Bottom + kGapBelowDrawing;
    const double first = walk.Distances.front();
    const double span = walk.Distances.back() - first;
    // The stretched length not spanned by holes, split evenly between both ends. For total 100,
    // holes at 10, 40 and 70 and factor 1.1, the line is 110 long and extra is 44, so the holes
    // land at 22, 55 and 88.
    const double extra = (walk.Total - span) * factor;
    const float rotation = alongPlusX();
    const int layer = editor.Layers().ActiveLayer();

    TDocumentEdit edit(editor.Document());
    markEnds(edit, *walk.Walked.front(), *walk.Walked.back());
    // Clears the old selection before the new shapes are added already selected.
    editor.Selection().deselectAll();
    edit.restyled();

    const TDrawPen& pen = editor.Pallets().pen();
    auto line = std::make_unique<TKV_Path>(editor.PalletList().getSelectedPalletIndex(), pen.Color,
                                           pen.Thickness, pen.Dash, -1);
    line->drawLinePath(TPointF(float(baseX), baseY),
                       TPointF(float(baseX + walk.Total * factor), baseY));
    line->SetSelected(true);
    edit.add(std::move(line), layer);

    std::vector<TKV_Path*> added;
    for (const double distance : walk.Distances) {
        const float x = float((distance - first) * factor + extra / 2 + baseX);
        auto hole = newStitchingHole(editor, TPointF(x, baseY), iron, inverted, rotation);
        hole->SetSelected(true);
        added.push_back(edit.add(std::move(hole), layer));
    }
    if (added.front() && added.back())
        markEnds(edit, *added.front(), *added.back());
    edit.commit();
}

} // namespace

void actExtractAsBoxStitchLineExecute(TEditor& editor, TPrickingIrons& irons,
                                      TStitchControls& controls, TLengthAdjustValues& values,
                                      const TPointF& mouse)
{
    TPrickingIron* iron = currentIronOrSay(editor, irons);
    if (!iron)
        return;
    ILengthAdjustDialog* dialog = editor.Dialogs().find<ILengthAdjustDialog>();
    // The dialog comes before the selection check, so confirmed values are kept even when nothing
    // is selected.
    if (!dialog || !dialog->execute(values))
        return;
    std::vector<const TKV_Path*> shapes = editor.Selection().getSelectedShapes(true, true);
    if (shapes.empty())
        return;
    std::vector<const TKV_Path*> chain = findClosedChain(editor.Snapping(), *shapes.front());
    if (!chain.empty())
        shapes = std::move(chain);
    // Collected after the chain replaces the selection, so holes on unselected parts of a closed
    // outline are included.
    const std::vector<const TKV_Path*> pool = holesOnMarkedLines(editor.Document(), shapes);
    showSelectedHoleCount(editor, controls, int(pool.size()));
    const TStretchWalk walk = walkHolesAlongShapes(shapes, pool, mouse);
    if (!walk.Walked.empty())
        layOutLine(editor, *iron, controls.chkInverted, walk, values.stretchFactor(walk.Total));
    editor.repaintCanvas();
    editor.actResetViewExecute();
}
