#pragma once

#include "model/drawing/ShapeList.h"
#include "model/intersections/Intersection.h"
#include "platform/SharedChunks.h"

#include <functional>
#include <memory>
#include <vector>

// One recorded state of the drawing: its layers, a copy of every shape in drawing order (same ids
// and GUIDs) and the intersections of that moment. Print pages, sub-groups, backdrops, the view
// and the change bookkeeping are not part of it. A snapshot is never changed after it is taken:
// every restore works on fresh copies, so it stays valid for any later undo or redo.
//
// The copies are the drawing's recorded copies: unchanging, so snapshots and the drawing share
// every shape that did not change between them, and a snapshot costs a pointer per shape plus
// the shapes that changed. The selection is kept beside them, as the positions of the selected
// shapes: selecting is no change of a shape's record.
class TUndoSnapshot {
  public:
    // Records the drawing and its intersections as they are now, without the shapes `leftOut`
    // names and their records.
    // The parts of the list of shapes that are as in `earlier` (the snapshot before, if any)
    // are shared with it.
    TUndoSnapshot(const TShapeList& drawing, const TIntersections& intersections,
                  const std::function<bool(const TKV_Path&)>& leftOut = {},
                  const TUndoSnapshot* earlier = nullptr);

    // Replaces the drawing's layers and shapes by the recorded ones, each on its recorded layer
    // and without marks; with `deselect` none is selected, otherwise the recorded selection is.
    // Shapes of the drawing that still hold their record stay; the others are copies sharing the
    // records (TShapeList::restoreShapes). The intersections become the recorded ones whose two
    // shapes are in the restored drawing (found by id), without duplicates. What a snapshot does
    // not hold stays as it is: print pages, sub-groups, language, change flag and the three
    // times.
    void restoreInto(TShapeList& drawing, TIntersections& intersections, bool deselect) const;

    using TRecordedShapes = TSharedChunks<std::shared_ptr<const TKV_Path>>;
    // The recorded shapes in drawing order and the recorded intersections.
    const TRecordedShapes& shapes() const { return FShapes; }
    const TRecordedIntersections& intersections() const { return *FIntersections; }
    // The positions of the selected shapes among shapes(), ascending.
    const std::vector<int>& selection() const { return *FSelection; }

  private:
    // Holds the layers only.
    TShapeList FLayers;
    TRecordedShapes FShapes;
    std::shared_ptr<const std::vector<int>> FSelection;
    std::shared_ptr<const TRecordedIntersections> FIntersections;
};

// The snapshots behind Undo and Redo, without a size limit. The last undo entry is the state the
// drawing is in; the redo entries are states taken back by undo, the most recently undone last.
class TUndoHistory {
  public:
    // Appends the state the drawing is now in and discards the redo entries: any new change ends
    // the redo history.
    void record(std::unique_ptr<TUndoSnapshot> snapshot);

    // Undo needs the current state and one before it; redo one undone state.
    bool canUndo() const { return FUndo.size() >= 2; }
    bool canRedo() const { return !FRedo.empty(); }
    int undoCount() const { return int(FUndo.size()); }
    int redoCount() const { return int(FRedo.size()); }

    // The state an undo goes back to, or null when there is none.
    const TUndoSnapshot* undoTarget() const;
    // The state a redo goes forward to, or null when there is none.
    const TUndoSnapshot* redoTarget() const;
    // The state the drawing is in (the last undo entry), or null.
    const TUndoSnapshot* latest() const { return FUndo.empty() ? nullptr : FUndo.back().get(); }
    // After the undo target was restored: the current state moves to the redo entries.
    void stepBack();
    // After the redo target was restored: it moves back to the undo entries.
    void stepForward();

    void clearUndo() { FUndo.clear(); }
    void clearRedo() { FRedo.clear(); }

  private:
    std::vector<std::unique_ptr<TUndoSnapshot>> FUndo;
    std::vector<std::unique_ptr<TUndoSnapshot>> FRedo;
};
