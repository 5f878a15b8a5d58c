#include "editor/document/Document.h"

#include "editor/document/IntersectionBookkeeping.h"
#include "platform/Clock.h"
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

void TDocument::setChanged(bool value)
{
    FPathList.setIsChanged(value);
    if (value)
        FPathList.setLastChangeTime(TClock::now());
}

QString TDocument::captionFor(const QString& fileName)
{
    // Project paths may come from files written on Windows: split on both separators.
    const qsizetype folderEnd =
        std::max(fileName.lastIndexOf(QLatin1Char('/')), fileName.lastIndexOf(QLatin1Char('\\')));
    const QString name = fileName.mid(folderEnd + 1);
    const QString program = QStringLiteral("Tandrel ver") + QLatin1String(kAppVersion);
    return name.isEmpty() ? program : name + QStringLiteral(" - ") + program;
}

void TDocument::floatShapes(const std::vector<int>& shapeIds)
{
    const std::unordered_set<int> ids(shapeIds.begin(), shapeIds.end());
    std::vector<int> indexes;
    for (int i = 0; i < FPathList.Count(); ++i) {
        if (ids.count(FPathList.at(i)->ID()))
            indexes.push_back(i);
    }
    FShapeIndex.floatShapes(FPathList, indexes);
}

void TDocument::calcIntersectionsOfShape(const TKV_Path& shape)
{
    ::calcIntersectionsOfShape(FPathList, FIntersections, shape, &shapeIndex());
}

void TDocument::takeUndoSnapshot()
{
    stampOperatedTime();
    setChanged(true);
    FHistory.record(std::make_unique<TUndoSnapshot>(FPathList, FIntersections, FTransientIds));
    if (FObserver)
        FObserver->snapshotTaken();
}

bool TDocument::undo()
{
    flushPendingSnapshot();
    const TUndoSnapshot* target = FHistory.undoTarget();
    if (target)
        restore(*target, TRestoreKind::Undo);
    stampOperatedTime();
    return target != nullptr;
}

bool TDocument::redo()
{
    flushPendingSnapshot();
    const TUndoSnapshot* target = FHistory.redoTarget();
    if (target)
        restore(*target, TRestoreKind::Redo);
    stampOperatedTime();
    return target != nullptr;
}

void TDocument::flushPendingSnapshot()
{
    if (FRequireSnapshotRotate == 0 && FRequireSnapshotScale == 0)
        return;
    FRequireSnapshotRotate = 0;
    FRequireSnapshotScale = 0;
    takeUndoSnapshot();
}

void TDocument::restore(const TUndoSnapshot& snapshot, TRestoreKind kind)
{
    if (FObserver)
        FObserver->beforeRestore(kind);
    const TWaitCursorScope waitCursor(FObserver);
    landShapes();
    snapshot.restoreInto(FPathList, FIntersections, kind == TRestoreKind::Undo);
    FTransientIds.clear();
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

void TDocument::setTransient(int shapeId, bool transient)
{
    const auto it = std::find(FTransientIds.begin(), FTransientIds.end(), shapeId);
    if (transient && it == FTransientIds.end())
        FTransientIds.push_back(shapeId);
    else if (!transient && it != FTransientIds.end())
        FTransientIds.erase(it);
}

bool TDocument::isTransient(int shapeId) const
{
    return std::find(FTransientIds.begin(), FTransientIds.end(), shapeId) != FTransientIds.end();
}
