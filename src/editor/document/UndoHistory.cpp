#include "editor/document/UndoHistory.h"

#include <algorithm>
#include <utility>

// ---- TUndoSnapshot ----

TUndoSnapshot::TUndoSnapshot(const TShapeList& drawing, const TIntersections& intersections,
                             const std::function<bool(const TKV_Path&)>& leftOut)
    // The default layer that the constructor makes is replaced right away, so no caption lookup.
    : FDrawing(TLayerCaptionLookup{}, drawing.LangID()), FIntersections(intersections.items())
{
    std::vector<int> leftOutIds;
    FDrawing.copyLayersFrom(drawing);
    for (const auto& shape : drawing.shapes()) {
        if (leftOut && leftOut(*shape))
            leftOutIds.push_back(shape->ID());
        else
            FDrawing.add(shape->createCopy(), shape->LayerID());
    }
    if (!leftOutIds.empty())
        std::erase_if(FIntersections, [&leftOutIds](const TIntersection& ict) {
            return std::find(leftOutIds.begin(), leftOutIds.end(), ict.PathID1) !=
                       leftOutIds.end() ||
                   std::find(leftOutIds.begin(), leftOutIds.end(), ict.PathID2) != leftOutIds.end();
        });
}

void TUndoSnapshot::restoreInto(TShapeList& drawing, TIntersections& intersections,
                                bool deselect) const
{
    // Copy first, so that a failure leaves the drawing as it was.
    std::vector<std::unique_ptr<TKV_Path>> copies;
    copies.reserve(FDrawing.shapes().size());
    for (const auto& shape : FDrawing.shapes()) {
        copies.push_back(shape->createCopy());
        if (deselect)
            copies.back()->SetSelected(false);
    }
    std::vector<TPrintPage> printPages = drawing.PrintPages();
    const bool isChanged = drawing.IsChanged();
    const QDateTime lastChangeTime = drawing.LastChangeTime();
    const QDateTime lastSavedTime = drawing.LastSavedTime();
    const QDateTime lastOperatedTime = drawing.LastOperatedTime();

    drawing.clearAll();
    drawing.copyLayersFrom(FDrawing);
    drawing.setPrintPages(std::move(printPages));
    drawing.setIsChanged(isChanged);
    drawing.setLastChangeTime(lastChangeTime);
    drawing.setLastSavedTime(lastSavedTime);
    drawing.setLastOperatedTime(lastOperatedTime);
    for (auto& copy : copies) {
        const int layer = copy->LayerID();
        drawing.add(std::move(copy), layer);
    }

    // Records hold shape ids; a record whose shape is not in the drawing is dropped.
    intersections.Clear();
    for (const TIntersection& ict : FIntersections)
        if (drawing.findShapeByID(ict.PathID1) && drawing.findShapeByID(ict.PathID2))
            intersections.Add(ict);
}

// ---- TUndoHistory ----

void TUndoHistory::record(std::unique_ptr<TUndoSnapshot> snapshot)
{
    FUndo.push_back(std::move(snapshot));
    FRedo.clear();
}

const TUndoSnapshot* TUndoHistory::undoTarget() const
{
    return canUndo() ? FUndo[FUndo.size() - 2].get() : nullptr;
}

const TUndoSnapshot* TUndoHistory::redoTarget() const
{
    return canRedo() ? FRedo.back().get() : nullptr;
}

void TUndoHistory::stepBack()
{
    if (!canUndo())
        return;
    FRedo.push_back(std::move(FUndo.back()));
    FUndo.pop_back();
}

void TUndoHistory::stepForward()
{
    if (!canRedo())
        return;
    FUndo.push_back(std::move(FRedo.back()));
    FRedo.pop_back();
}
