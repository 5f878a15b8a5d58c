/*
 * Gathers and clears the selected flags of the drawing's shapes and keeps what depends on them in
 * step. Answers come from a walk over the drawing, but while a read scope is alive
 * getSelectedShapes stores each form it is asked for and reuses it. The stored answers go when the
 * last scope ends or deselectAll runs.
 */
#include "editor/selection/Selection.h"

#include "editor/Editor.h"
#include "editor/EditorHost.h"
#include "editor/document/Document.h"
#include "editor/document/DocumentEdit.h"

#include <algorithm>

namespace {

bool leftOut(const TKV_Path& shape, bool excludeDots, bool excludeHoles)
{
    return (excludeDots && shape.is(TShapeKind::Dot)) ||
           (excludeHoles && shape.is(TShapeKind::Hole));
}

} // namespace

TSelection::TReadScope::TReadScope(TSelection& selection) : FSelection(selection)
{
    ++FSelection.FReadScopes;
}

TSelection::TReadScope::~TReadScope()
{
    // Scopes may nest, so the end of an inner one must not drop the answers that an outer one
    // still uses.
    if (--FSelection.FReadScopes == 0)
        FSelection.FKeptAnswers = {};
}

std::vector<const TKV_Path*> TSelection::getSelectedShapes(bool excludeDots, bool excludeHoles)
{
    // The two flags form the index: excludeDots true and excludeHoles false give 1 * 2 + 0 = 2.
    // Outside a scope kept is null and nothing is stored.
    TKeptAnswer* kept =
        FReadScopes > 0 ? &FKeptAnswers[size_t(excludeDots) * 2 + size_t(excludeHoles)] : nullptr;
    if (kept && kept->kept) {
        FSelectionCount = kept->selectionCount;
        return kept->shapes;
    }
    std::vector<const TKV_Path*> selected;
    std::vector<int> mandalaSets;
    FSelectionCount = 0;
    for (const TKV_Path* owned : FEditor.PathList().shapes()) {
        const TKV_Path& shape = *owned;
        if (!shape.Selected())
            continue;
        // Counted before the filters: three selected copies of one mandala set add 3 to the count
        // but one shape to the list.
        ++FSelectionCount;
        if (leftOut(shape, excludeDots, excludeHoles))
            continue;
        if (const int set = shape.MandalaID(); set != 0) {
            if (std::find(mandalaSets.begin(), mandalaSets.end(), set) != mandalaSets.end())
                continue;
            mandalaSets.push_back(set);
        }
        selected.push_back(&shape);
    }
    if (kept)
        *kept = {true, selected, FSelectionCount};
    return selected;
}

int TSelection::countSelectedShapes(bool excludeDots, bool excludeHoles) const
{
    const TConstShapeRange shapes = FEditor.PathList().shapes();
    return int(std::count_if(shapes.begin(), shapes.end(), [&](const TKV_Path* shape) {
        return shape->Selected() && !leftOut(*shape, excludeDots, excludeHoles);
    }));
}

bool TSelection::deselectAll()
{
    FKeptAnswers = {};
    FSelectionCount = 0;
    bool changed = false;
    TDocumentEdit marks(FEditor.Document());
    for (const TKV_Path* each : FEditor.PathList().shapes()) {
        // A shape can carry the manual-click mark without being selected; the mark is cleared, but
        // the result does not report it as a change.
        if (!each->IsManuallyClicked() && !each->Selected())
            continue;
        TShapeMarks* shape = marks.mark(each->ID());
        shape->setIsManuallyClicked(false);
        if (shape->Selected()) {
            shape->SetSelected(false);
            shape->clearTempParams();
            changed = true;
        }
    }
    FRotationCentre.Specified = false;
    FRotationCentre.ManuallySet = false;
    FEditor.Host().updateActionStates();
    // Listeners run last, when the flags, the count and the rotation centre's marks are already
    // cleared, and also when nothing had been selected.
    for (const auto& listener : FDeselectListeners)
        listener();
    return changed;
}

void TSelection::shapeClicked(const TKV_Path& shape) const
{
    for (const auto& listener : FClickListeners)
        listener(shape);
}

void TSelection::resetSelectedGroupBoundaries()
{
    for (const auto& shape : FEditor.PathList().shapes()) {
        if (shape->Selected() && shape->GroupID() > 0)
            FGroupBoxes.remove(shape->GroupID());
    }
}
