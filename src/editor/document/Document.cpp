/*
 * Keeps the drawing, its intersections and the snapshot history in step. A change is either
 * recorded at once by takeUndoSnapshot() or noted as pending and recorded by the next flush. Undo
 * and redo flush first, then ask the history for a target and pass it to restore(), which replaces
 * the drawing between two observer calls. The changed flag and both time stamps are kept in the
 * drawing, not in this class.
 */
#include "editor/document/Document.h"

#include "editor/document/IntersectionBookkeeping.h"
#include "platform/Clock.h"
#include "platform/FileNames.h"
#include "platform/Version.h"

#include <algorithm>
#include <memory>
#include <unordered_set>

namespace {

// Shows the wait cursor for its lifetime, so that the cursor comes back also when a restore fails.
class TWaitCursorScope {
  public:
    explicit TWaitCursorScope(TDocumentObserver* observer) : FObserver(observer)
    {
        if (FObserver)
            FObserver->setWaitCursor(true);
    }
    ~TWaitCursorScope()
    {
        if (FObserver)
            FObserver->setWaitCursor(false);
    }
    TWaitCursorScope(const TWaitCursorScope&) = delete;
    TWaitCursorScope& operator=(const TWaitCursorScope&) = delete;

  private:
    TDocumentObserver* FObserver;
};

} // namespace

TDocument::TDocument(TLayerCaptionLookup layerCaption, const QString& langId)
    : FPathList(std::move(layerCaption), langId)
{
}

// Clearing the flag leaves the last change time as it was.
void TDocument::setChanged(bool value)
{
    FPathList.setIsChanged(value);
    if (value)
        FPathList.setLastChangeTime(TClock::now());
}

QString TDocument::captionFor(const QString& fileName)
{
    const QString name = fileNameOfPath(fileName);
    const QString program = QStringLiteral("Tandrel ver") + QLatin1String(kAppVersion);
    return name.isEmpty() ? program : name + QStringLiteral(" - ") + program;
}

void TDocument::floatShapes(const std::vector<int>& shapeIds)
{
    const std::unordered_set<int> ids(shapeIds.begin(), shapeIds.end());
    std::vector<int> indexes;
    const TShapeList& drawing = FPathList; // reading only: the shapes keep their recorded copies
    for (int i = 0; i < drawing.Count(); ++i) {
        if (ids.count(drawing.at(i)->ID()))
            indexes.push_back(i);
    }
    // The broad phase floats shapes by drawing index, hence the translation from ids. Ids that are
    // not in the drawing are skipped.
    FShapeIndex.floatShapes(FPathList, indexes);
}

// Goes through shapeIndex() and not the field, so the broad phase is brought up to date before the
// search uses it.
void TDocument::calcIntersectionsOfShape(const TKV_Path& shape)
{
    ::calcIntersectionsOfShape(FPathList, FIntersections, shape, &shapeIndex());
}

bool TDocument::calcIntersectionsOfAppendedShapes(int first)
{
    return ::calcIntersectionsOfAppendedShapes(FPathList, FIntersections, first, &shapeIndex());
}

void TDocument::takeUndoSnapshot()
{
    stampOperatedTime();
    setChanged(true);
    // This snapshot contains the noted change as well, so a later flush must not record it a
    // second time.
    FPendingChange = false;
    FHistory.record(std::make_unique<TUndoSnapshot>(
        FPathList, FIntersections, [this](const TKV_Path& shape) { return isTransient(shape); },
        FHistory.latest()));
    // Told only after the recording, so an observer that asks for the undo and redo counts gets
    // the new ones.
    if (FObserver)
        FObserver->snapshotTaken();
}

bool TDocument::undo()
{
    // Has to come before the target is chosen. With snapshots A and B and a pending change, the
    // flush adds C and the target is B, so only the pending change goes back; without it the
    // target would be A.
    flushPendingSnapshot();
    const TUndoSnapshot* target = FHistory.undoTarget();
    if (target)
        restore(*target, TRestoreKind::Undo);
    stampOperatedTime();
    return target != nullptr;
}

bool TDocument::redo()
{
    // When this records something, the redo history is gone, so there is no target and redo()
    // returns false with the pending change kept.
    flushPendingSnapshot();
    const TUndoSnapshot* target = FHistory.redoTarget();
    if (target)
        restore(*target, TRestoreKind::Redo);
    stampOperatedTime();
    return target != nullptr;
}

bool TDocument::flushPendingSnapshot()
{
    // The counters are net sums: one notch on and one back give 0 and record nothing, while -2
    // counts as a change.
    if (FRequireSnapshotRotate == 0 && FRequireSnapshotScale == 0 && !FPendingChange)
        return false;
    FRequireSnapshotRotate = 0;
    FRequireSnapshotScale = 0;
    takeUndoSnapshot();
    return true;
}

void TDocument::notePendingChange()
{
    // The flag stays up until a snapshot is taken, so several noted changes in a row become one
    // undo step.
    FPendingChange = true;
    setChanged(true);
}

void TDocument::restore(const TUndoSnapshot& snapshot, TRestoreKind kind)
{
    if (FObserver)
        FObserver->beforeRestore(kind);
    // Lives to the end of the function, so the wait cursor also covers the observer's
    // afterRestore().
    const TWaitCursorScope waitCursor(FObserver);
    // Floating shapes are known by their index in the drawing about to be replaced, so the float
    // must end before the restore.
    landShapes();
    snapshot.restoreInto(FPathList, FIntersections, kind == TRestoreKind::Undo);
    // Snapshots hold no transient shapes, so after a restore these marks would refer to nothing.
    FTransient.clear();
    // The history moves only after the restore has gone through; if that throws, the current
    // position is unchanged.
    if (kind == TRestoreKind::Undo)
        FHistory.stepBack();
    else
        FHistory.stepForward();
    // The restored drawing differs from the saved file as much as after any change; leaving it
    // unchanged would let a close discard edits without asking.
    setChanged(true);
    if (FObserver)
        FObserver->afterRestore(kind);
}

void TDocument::stampOperatedTime()
{
    FPathList.setLastOperatedTime(TClock::now());
}

// Marking twice stores the GUID once, so a single unmark is enough; unmarking an unmarked shape
// does nothing.
void TDocument::setTransient(const TKV_Path& shape, bool transient)
{
    const auto it = std::find(FTransient.begin(), FTransient.end(), shape.GUID());
    if (transient && it == FTransient.end())
        FTransient.push_back(shape.GUID());
    else if (!transient && it != FTransient.end())
        FTransient.erase(it);
}

bool TDocument::isTransient(const TKV_Path& shape) const
{
    return !FTransient.empty() &&
           std::find(FTransient.begin(), FTransient.end(), shape.GUID()) != FTransient.end();
}

bool TDocument::isTransient(int shapeId) const
{
    // The lookup by id is skipped while nothing is transient. An unknown id counts as not
    // transient.
    const TKV_Path* shape = FTransient.empty() ? nullptr : findShapeByID(shapeId);
    return shape && isTransient(*shape);
}
