#include "editor/document/UndoHistory.h"

#include <algorithm>
#include <unordered_set>
#include <utility>
#include <vector>

// ---- TUndoSnapshot ----

namespace {

// The positions among the recorded shapes of those selected; shared with the earlier snapshot's
// when they are the same.
std::shared_ptr<const std::vector<int>>
selectedPositions(const TShapeList& drawing, const std::vector<int>& recordedIndexes,
                  const std::shared_ptr<const std::vector<int>>& earlier)
{
    std::vector<int> selected;
    for (std::size_t i = 0; i < recordedIndexes.size(); ++i) {
        if (drawing.at(recordedIndexes[i])->Selected())
            selected.push_back(int(i));
    }
    if (earlier && *earlier == selected)
        return earlier;
    return std::make_shared<const std::vector<int>>(std::move(selected));
}

} // namespace

TUndoSnapshot::TUndoSnapshot(const TShapeList& drawing, const TIntersections& intersections,
                             const std::function<bool(const TKV_Path&)>& leftOut,
                             const TUndoSnapshot* earlier)
    // The default layer that the constructor makes is replaced right away, so no caption lookup.
    : FLayers(TLayerCaptionLookup{}, drawing.LangID()), FIntersections(intersections.recordedItems())
{
    FLayers.copyLayersFrom(drawing);
    std::unordered_set<int> leftOutIds;
    std::vector<int> recorded; // drawing indexes of the recorded shapes
    recorded.reserve(std::size_t(drawing.Count()));
    for (int i = 0; i < drawing.Count(); ++i) {
        if (leftOut && leftOut(*drawing.at(i)))
            leftOutIds.insert(drawing.at(i)->ID());
        else
            recorded.push_back(i);
    }
    FShapes = TRecordedShapes(
        recorded.size(),
        [&drawing, &recorded](std::size_t i) -> const auto& {
            return drawing.recordedCopy(recorded[i]);
        },
        earlier ? &earlier->FShapes : nullptr,
        [](const std::shared_ptr<const TKV_Path>& a, const std::shared_ptr<const TKV_Path>& b) {
            return a == b;
        });
    FSelection = selectedPositions(drawing, recorded, earlier ? earlier->FSelection : nullptr);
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
    static const std::vector<int> none;
    drawing.restoreShapes(
        FShapes.size(), [this](std::size_t i) -> const auto& { return FShapes[i]; },
        deselect ? none : *FSelection);
    drawing.copyLayersFrom(FLayers);

    // Records hold shape ids; a record whose shape is not in the drawing is dropped. The ids
    // are marked in one pass over the shapes rather than looked up twice per record.
    const TShapeList& restored = drawing;
    std::vector<bool> present;
    const std::size_t idLimit = 4 * std::size_t(restored.Count()) + 1024;
    bool marked = true;
    for (const TKV_Path* shape : restored.shapes()) {
        const int id = shape->ID();
        if (id < 0)
            continue;
        if (std::size_t(id) >= idLimit) {
            marked = false; // ids far beyond the count: looked up one by one
            break;
        }
        if (std::size_t(id) >= present.size())
            present.resize(std::size_t(id) + 1);
        present[std::size_t(id)] = true;
    }
    const auto isPresent = [&](int id) {
        if (!marked)
            return restored.findShapeByID(id) != nullptr;
        return id >= 0 && std::size_t(id) < present.size() && present[std::size_t(id)];
    };
    intersections.restoreFrom(FIntersections, [&isPresent](const TIntersection& ict) {
        return isPresent(ict.PathID1) && isPresent(ict.PathID2);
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
