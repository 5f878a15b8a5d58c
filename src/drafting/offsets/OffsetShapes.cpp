/*
 * Makes the offsets in two passes: the first collects at most one per selected shape, the second
 * styles them and puts them into the drawing through one document edit. The edit is opened only
 * once an offset exists, so a call that makes none returns 0 and leaves the selection as it was.
 */
#include "drafting/offsets/OffsetShapes.h"

#include "drafting/offsets/CurveEndSnap.h"
#include "editor/Editor.h"
#include "editor/document/Document.h"
#include "editor/document/DocumentEdit.h"
#include "editor/layers/LayerModes.h"
#include "editor/pallets/Pallets.h"
#include "editor/selection/Selection.h"
#include "model/offsets/OffsetCandidates.h"
#include "model/shape/KV_Path.h"

namespace {

// The candidate on the cursor's side, taken out of the candidates.
std::unique_ptr<TKV_Path> takeOffset(const TKV_Path& shape, TOffsetCandidates& candidates,
                                     const TPointF& M)
{
    const TKV_Path* chosen = chooseOffset(shape, candidates, M);
    // The choice points into the candidates, so comparing addresses tells which owner to move
    // from.
    if (!chosen)
        return nullptr;
    return std::move(chosen == candidates.plus.get() ? candidates.plus : candidates.minus);
}

} // namespace

int makeOffsetShapes(TEditor& editor, double distance, const TPointF& M)
{
    TDocument& document = editor.Document();
    const std::vector<const TKV_Path*> selected = editor.Selection().getSelectedShapes(true, true);
    std::vector<std::unique_ptr<TKV_Path>> made;
    for (const TKV_Path* shape : selected) {
        TOffsetCandidates candidates = makeOffsetCandidates(*shape, distance);
        if (std::unique_ptr<TKV_Path> offset = takeOffset(*shape, candidates, M))
            made.push_back(std::move(offset));
    }
    if (made.empty())
        return 0;

    const TDrawPen& pen = editor.Pallets().pen();
    const int palletIndex = editor.PalletList().getSelectedPalletIndex();
    IMandalaCopies* mandala = document.mandalaCopies();
    const bool inMandala = mandala && mandala->isMandalaMode();
    TDocumentEdit edit(document);
    for (std::unique_ptr<TKV_Path>& shape : made) {
        shape->setPalletIndex(palletIndex);
        shape->setColor(pen.Color);
        shape->setThickness(pen.Thickness);
        shape->setDash(pen.Dash);
        // The mandala call takes the shape by reference, while add takes it over and leaves a null
        // entry in the vector. Entries are not erased, so the size still counts the offsets at the
        // end.
        if (inMandala)
            mandala->createMandalaCopies(edit, *shape, true);
        else
            edit.add(std::move(shape), editor.Layers().ActiveLayer());
    }
    // Runs before the commit so that the snapping belongs to the same edit.
    snapCurveEndsToLineEnds(edit);
    edit.commit();
    editor.Selection().deselectAll();
    editor.repaintCanvas();
    return int(made.size());
}
