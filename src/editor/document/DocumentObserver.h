#pragma once

#include <vector>

class TDocumentEdit;
class TKV_Path;

enum class TRestoreKind { Undo, Redo };

// What the editor does around the document's edits, undo snapshots and restores. All calls
// default to nothing. A restore calls, in this order:
//   1. beforeRestore(kind)   end what refers to the shapes about to go: text editing, a stitching
//                            run; after an undo also the tool's clicked points
//   2. setWaitCursor(true)
//   3. (the drawing and its intersections are rebuilt)
//   4. afterRestore(kind)    update the layer list, repaint, refresh the action states, forget
//                            the first selection, drop the cached group boxes of the restored
//                            shapes' groups
//   5. setWaitCursor(false)  also when the restore fails
// snapshotTaken() follows every recorded snapshot, so that Undo and Redo are enabled by the new
// counts. A restore may start with a snapshot of a pending wheel change (snapshotTaken first).
// drawingEdited() follows the snapshot of every committed edit (TDocumentEdit): the canvas
// shows the change.
class TDocumentObserver {
  public:
    virtual ~TDocumentObserver() = default;
    virtual void snapshotTaken() {}
    virtual void drawingEdited() {}
    virtual void beforeRestore(TRestoreKind) {}
    virtual void afterRestore(TRestoreKind) {}
    virtual void setWaitCursor(bool) {}
};

// Keeps the copies of mandala shapes in step with their originals. A committed edit hands it the
// shapes it changed before their intersections are found; the copies it makes or changes through
// the same edit land in the same undo step.
class IMandalaCopies {
  public:
    virtual ~IMandalaCopies() = default;
    virtual void updateMandalaCopies(TDocumentEdit& edit, const std::vector<int>& changedIds) = 0;
    // Whether new shapes are repeated round the mandala centre (mandala mode is on).
    virtual bool isMandalaMode() const { return false; }
    // Makes a new mandala set from a line, Bezier curve, arc, ellipse or template shape: its
    // copies in every section join the drawing through the edit (no snapshot of their own); the
    // shape itself is not added. A shape that belongs to a set (section count 2..36) keeps its
    // set's centre, section count and rotation; any other takes the mandala panel's.
    virtual void createMandalaCopies(TDocumentEdit& /*edit*/, const TKV_Path& /*shape*/,
                                     bool /*unselected*/)
    {
    }
};
