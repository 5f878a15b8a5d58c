#pragma once

#include "editor/document/DocumentObserver.h"
#include "editor/document/UndoHistory.h"
#include "model/drawing/ShapeBoxIndex.h"
#include "model/drawing/ShapeList.h"
#include "model/intersections/Intersection.h"

#include <QString>
#include <QUuid>
#include <vector>

class TDocumentEdit;
class TDocumentReplace;

// The open document: the drawing, its intersections, the shape-id counter, the changed flag, the
// file name, and undo and redo by whole snapshots.
//
// Its public face is read-only: shapes, layers and intersections are lent out const. The drawing
// changes only through a TDocumentEdit, which keeps the calling order (the changed shape's
// intersections go first, the shape changes, its intersections are found again, one undo
// snapshot is taken, the canvas is repainted), and is put in place as a whole only through a
// TDocumentReplace. References that outlive a command are shape ids looked up when used; the
// document keeps no shape pointers across calls, so undo cannot leave any dangling.
class TDocument {
  public:
    // An empty drawing (one default layer captioned through the lookup) and an empty history. At
    // start the editor puts it in place with a TDocumentReplace: the first snapshot, unchanged.
    explicit TDocument(TLayerCaptionLookup layerCaption = {},
                       const QString& langId = QStringLiteral("en"));

    const TShapeList& PathList() const { return FPathList; }
    const TIntersections& Intersections() const { return FIntersections; }

    // ---- shape ids ----
    // The next id for a new shape or group (ids and group ids share the counter).
    int getNewID() { return ++FLastID; }
    int LastID() const { return FLastID; }
    // The drawing's shape with this id, or null.
    const TKV_Path* findShapeByID(int id) const { return FPathList.findShapeByID(id); }

    // ---- changed flag, file name, caption ----
    bool IsChanged() const { return FPathList.IsChanged(); }
    // Sets the flag (saved, recovered, a backdrop changed); marking the drawing changed also
    // stamps its change time.
    void setChanged(bool value);
    // Full path of the project file; empty while the project has no name.
    const QString& Filename() const { return FFilename; }
    void setFilename(const QString& path) { FFilename = path; }
    // The window caption for a project file (with or without folders, '/' or '\\'):
    // "wallet.kvd - Tandrel ver2.4.2", or "Tandrel ver2.4.2" without a name.
    static QString captionFor(const QString& fileName);

    // The broad phase over the drawing's shapes, brought up to date first (it rebuilds only
    // after the drawing's geometry changed). Shapes floating for a drag are answered to every
    // query.
    const TShapeBoxIndex& shapeIndex() const
    {
        FShapeIndex.update(FPathList);
        return FShapeIndex;
    }

    // ---- observers ----
    // Not owned; null for none.
    void setObserver(TDocumentObserver* observer) { FObserver = observer; }
    TDocumentObserver* observer() const { return FObserver; }
    void setMandalaCopies(IMandalaCopies* copies) { FMandalaCopies = copies; }
    IMandalaCopies* mandalaCopies() const { return FMandalaCopies; }

    // ---- undo and redo ----
    // Undo and redo restore whole snapshots; the observer runs the editor's steps around them.
    // After a restore the drawing counts as changed, since it differs from what was last saved
    // as much as after any other change. Both stamp the operated time, also when they do nothing.
    //
    // Goes back to the previous snapshot; restored shapes are not selected. A pending change
    // (TDocumentEdit::commitPending, wheel notches) is recorded first, so that it is what gets
    // undone. False when there is nothing to undo.
    bool undo();
    // Goes forward to the most recently undone snapshot; restored shapes keep their recorded
    // selection. A pending change is recorded first: being a change, it ends the redo history
    // instead of being lost. False when there is nothing to redo.
    bool redo();

    bool canUndo() const { return FHistory.canUndo(); }
    bool canRedo() const { return FHistory.canRedo(); }
    int undoCount() const { return FHistory.undoCount(); }
    int redoCount() const { return FHistory.redoCount(); }

    // The wheel's rotation and scaling steps not recorded yet (TDocumentEdit::countWheelNotch).
    int RequireSnapshotRotate() const { return FRequireSnapshotRotate; }
    int RequireSnapshotScale() const { return FRequireSnapshotScale; }
    // A change waits for its undo step (TDocumentEdit::commitPending).
    bool HasPendingChange() const { return FPendingChange; }

    // ---- transient shapes ----
    // Shapes a tool shows in the drawing only while it works (TDocumentEdit::addTransient): they
    // take part in intersections and picking, but undo snapshots leave them out, and saves and
    // autosave must too. They are known by GUID, so no later shape can inherit the mark; a
    // restore drops them with the rest of the drawing.
    bool isTransient(const TKV_Path& shape) const;
    // The drawing's shape with this id is transient.
    bool isTransient(int shapeId) const;
    bool hasTransientShapes() const { return !FTransient.empty(); }

  private:
    // The only writers: the scoped change of a command and the replacement of the whole drawing.
    friend class TDocumentEdit;
    friend class TDocumentReplace;

    TShapeList& drawing() { return FPathList; }
    TIntersections& intersections() { return FIntersections; }
    TKV_Path* shapeForChange(int id) { return FPathList.findShapeByID(id); }
    TShapeMarks* shapeMarks(int id) { return FPathList.marksOf(id); }
    // A new project sets 0; loading a project sets the largest id or group id of the file.
    void setLastID(int id) { FLastID = id; }

    // A drag moves these shapes at every mouse move: the broad phase answers them to every query
    // instead of being rebuilt after each move. Until landShapes() only these shapes may change.
    void floatShapes(const std::vector<int>& shapeIds);
    // Ends the float; the broad phase is rebuilt when next asked. Committed edits and restores
    // land the shapes too.
    void landShapes() { FShapeIndex.landShapes(); }

    // Drops every record of the shape (before it changes or leaves the drawing).
    void deleteIntersectionsOfShape(int shapeId) { FIntersections.removeOfShape(shapeId); }
    // Adds the points where the shape meets the other shapes of the drawing, found through the
    // broad phase (the rules are those of ::calcIntersectionsOfShape).
    void calcIntersectionsOfShape(const TKV_Path& shape);
    // Adds the records of the shapes from drawing index `first` on, each meeting the shapes
    // before it (::calcIntersectionsOfAppendedShapes), through the broad phase; false when the
    // searches were cut short and some records are missing.
    bool calcIntersectionsOfAppendedShapes(int first);

    // Records the drawing after a change: stamps the operated time, marks the drawing changed,
    // appends a snapshot and discards the redo history.
    void takeUndoSnapshot();
    void clearUndoList() { FHistory.clearUndo(); }
    // With a wheel step or a noted change pending: all of them cleared and a snapshot (true).
    // Otherwise nothing.
    bool flushPendingSnapshot();
    // A change made without a snapshot of its own: the drawing counts as changed now, and the
    // next flush or snapshot records it.
    void notePendingChange();
    // Wheel steps of rotation and scaling made without a snapshot; steps back cancel steps on.
    void countWheelNotches(int rotate, int scale)
    {
        FRequireSnapshotRotate += rotate;
        FRequireSnapshotScale += scale;
    }
    void setTransient(const TKV_Path& shape, bool transient);

    void restore(const TUndoSnapshot& snapshot, TRestoreKind kind);
    void stampOperatedTime();

    TShapeList FPathList;
    TIntersections FIntersections;
    TUndoHistory FHistory;
    mutable TShapeBoxIndex FShapeIndex;
    TDocumentObserver* FObserver = nullptr;
    IMandalaCopies* FMandalaCopies = nullptr;
    QString FFilename;
    int FLastID = 0;
    int FRequireSnapshotRotate = 0;
    int FRequireSnapshotScale = 0;
    bool FPendingChange = false;
    std::vector<QUuid> FTransient;
};
