#include "editor/document/UndoHistory.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

// ---- TUndoSnapshot ----

TUndoSnapshot::TUndoSnapshot(const TShapeList& drawing, const TIntersections& intersections,
                             const std::function<bool(const TKV_Path&)>& leftOut,
                             const TUndoSnapshot* earlier)
    // The default layer that the constructor makes is replaced right away, so no caption lookup.
    : FLayers(TLayerCaptionLookup{}, drawing.LangID()), FIntersections(intersections.recordedItems())
{
    std::unordered_set<int> leftOutIds;
    FLayers.copyLayersFrom(drawing);
    std::vector<int> kept; // drawing indexes of the recorded shapes
    if (leftOut) {
        for (int i = 0; i < drawing.Count(); ++i) {
            if (leftOut(*drawing.at(i)))
                leftOutIds.insert(drawing.at(i)->ID());
            else
                kept.push_back(i);
        }
    }
    const auto sameCopy = [](const std::shared_ptr<const TKV_Path>& a,
                             const std::shared_ptr<const TKV_Path>& b) { return a == b; };
    const TRecordedShapes* earlierShapes = earlier ? &earlier->FShapes : nullptr;
    if (leftOutIds.empty())
        FShapes = TRecordedShapes(
            std::size_t(drawing.Count()),
            [&drawing](std::size_t i) -> const auto& { return drawing.recordedCopy(int(i)); },
            earlierShapes, sameCopy);
    else
        FShapes = TRecordedShapes(
            kept.size(),
            [&drawing, &kept](std::size_t i) -> const auto& {
                return drawing.recordedCopy(kept[i]);
            },
            earlierShapes, sameCopy);
    if (!leftOutIds.empty()) {
        std::vector<TIntersection> kept;
        FIntersections->forEach([&](const TIntersection& ict) {
            if (!leftOutIds.count(ict.PathID1) && !leftOutIds.count(ict.PathID2))
                kept.push_back(ict);
        });
        FIntersections = std::make_shared<const TRecordedIntersections>(
            kept, FIntersections.get(),
            [](const TIntersection& a, const TIntersection& b) { return a.isExactly(b); });
    }
}

void TUndoSnapshot::restoreInto(TShapeList& drawing, TIntersections& intersections,
                                bool deselect) const
{
    // Copy first, so that a failure leaves the drawing as it was.
    std::vector<std::unique_ptr<TKV_Path>> copies;
    copies.reserve(FShapes.size());
    FShapes.forEach([&copies, deselect](const std::shared_ptr<const TKV_Path>& record) {
        copies.push_back(TShapeList::copyOfRecord(record, deselect));
    });
    std::vector<TPrintPage> printPages = drawing.PrintPages();
    const bool isChanged = drawing.IsChanged();
    const QDateTime lastChangeTime = drawing.LastChangeTime();
    const QDateTime lastSavedTime = drawing.LastSavedTime();
    const QDateTime lastOperatedTime = drawing.LastOperatedTime();

    drawing.clearAll();
    drawing.copyLayersFrom(FLayers);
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
    const TShapeList& restored = drawing;
    intersections.restoreFrom(FIntersections, [&restored](const TIntersection& ict) {
        return restored.findShapeByID(ict.PathID1) && restored.findShapeByID(ict.PathID2);
    });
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
