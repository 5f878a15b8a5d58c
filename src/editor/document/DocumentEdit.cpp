/*
 * Gathers what a command does to a drawing and turns it into one recorded step. Methods that lend
 * or add a shape for an outline change put its id in FChanged, while looks, removals and ordered
 * additions only raise flags; hasChanges() reads both. finish() then works in a fixed order:
 * landing, mandala copies, intersections, snapshot or changed flag, observer. settleChanges()
 * empties the lists and flags, so the same edit can gather and commit again. A drag keeps its ids
 * in separate lists until land() turns them into changes or puts their records back.
 */
#include "editor/document/DocumentEdit.h"

#include "editor/document/Document.h"
#include "editor/document/IntersectionBookkeeping.h"

#include <algorithm>
#include <unordered_set>

TDocumentEdit::TDocumentEdit(TDocument& document) : FDocument(document) {}

TDocumentEdit::~TDocumentEdit()
{
    // After an explicit commit the lists and flags are empty, so the destructor records nothing
    // twice. Shapes that are only floating do not count as changes here.
    if (!hasChanges())
        return;
    try {
        // Destructors are noexcept by default, so an exception that got out of here would end the
        // program.
        commit();
    } catch (...) {
        // The command's own failure is already on its way to the user; the drawing stays as it
        // is and the next change records it.
    }
}

void TDocumentEdit::noteChanged(int id)
{
    // The set decides and the vector keeps the order: naming 7, 3, 7 leaves 7, 3, so each shape is
    // searched once at the commit.
    if (FChangedSet.insert(id).second)
        FChanged.push_back(id);
}

TKV_Path* TDocumentEdit::change(int id, TMeet meet)
{
    TKV_Path* shape = FDocument.shapeForChange(id);
    if (!shape)
        return nullptr;
    // Dropped only after the lookup succeeded, and before the caller gets the shape, since the
    // records describe the old outline.
    FDocument.deleteIntersectionsOfShape(id);
    if (meet == TMeet::Find)
        noteChanged(id);
    else
        FRestyled = true;
    return shape;
}

std::vector<TKV_Path*> TDocumentEdit::changeAll(const std::vector<int>& ids)
{
    std::vector<TKV_Path*> shapes;
    shapes.reserve(ids.size());
    std::unordered_set<int> present;
    present.reserve(ids.size());
    for (const int id : ids) {
        if (TKV_Path* shape = FDocument.shapeForChange(id)) {
            shapes.push_back(shape);
            present.insert(id);
            noteChanged(id);
        }
    }
    if (present.empty())
        return shapes;
    // A record goes when either of its two shapes is named: for ids 3 and 5, the records 3-9 and
    // 8-5 go and 8-9 stays.
    FDocument.intersections().removeIf([&present](const TIntersection& i) {
        return present.count(i.PathID1) != 0 || present.count(i.PathID2) != 0;
    });
    return shapes;
}

TKV_Path* TDocumentEdit::changing(int id)
{
    // Shapes taken with TMeet::Skip are not in this set, so they get null here too.
    if (!FChangedSet.count(id))
        return nullptr;
    return FDocument.shapeForChange(id);
}

TKV_Path* TDocumentEdit::restyle(int id)
{
    TKV_Path* shape = FDocument.shapeForChange(id);
    if (shape)
        FRestyled = true;
    return shape;
}

TShapeMarks* TDocumentEdit::mark(int id)
{
    return FDocument.shapeMarks(id);
}

TKV_Path* TDocumentEdit::amend(int id)
{
    return FDocument.shapeForChange(id);
}

TKV_Path* TDocumentEdit::add(std::unique_ptr<TKV_Path> shape, int layerId, TMeet meet)
{
    if (!shape)
        return nullptr;
    shape->updateId(FDocument.getNewID());
    // Taken before the move, which leaves the unique_ptr empty. The pointer is used again only
    // once the drawing has accepted the shape.
    TKV_Path* added = shape.get();
    if (FDocument.drawing().add(std::move(shape), layerId) < 0)
        return nullptr;
    if (meet == TMeet::Find)
        noteChanged(added->ID());
    else
        FRestyled = true;
    return added;
}

std::vector<TKV_Path*> TDocumentEdit::addInOrder(std::vector<std::unique_ptr<TKV_Path>> shapes,
                                                 int layerId)
{
    std::vector<TKV_Path*> added;
    // The count before the loop is where the new shapes begin: with 10 shapes in the drawing the
    // first one appended has index 10, and refused shapes leave no gap.
    const int first = FDocument.drawing().Count();
    for (std::unique_ptr<TKV_Path>& shape : shapes) {
        if (!shape)
            continue;
        shape->updateId(FDocument.getNewID());
        TKV_Path* kept = shape.get();
        if (FDocument.drawing().add(std::move(shape), layerId) >= 0)
            added.push_back(kept);
    }
    if (!added.empty()) {
        FIntersectionsCutShort = !FDocument.calcIntersectionsOfAppendedShapes(first);
        // A flag instead of noteChanged(): the ids stay out of FChanged, so the commit neither
        // searches these shapes again nor hands them to the mandala copies.
        FAddedInOrder = true;
    }
    return added;
}

bool TDocumentEdit::remove(int id)
{
    const TKV_Path* shape = FDocument.findShapeByID(id);
    if (!shape)
        return false;
    FDocument.deleteIntersectionsOfShape(id);
    FDocument.drawing().remove(shape);
    // An id changed earlier in this edit must leave both containers, or the mandala copies would
    // be handed a shape that is gone. The order of the other ids stays.
    if (FChangedSet.erase(id))
        FChanged.erase(std::remove(FChanged.begin(), FChanged.end(), id), FChanged.end());
    FRemoved = true;
    return true;
}

// ---- intersections found again ----

void TDocumentEdit::refindIntersections(int id)
{
    const TKV_Path* shape = FDocument.findShapeByID(id);
    if (!shape)
        return;
    FDocument.deleteIntersectionsOfShape(id);
    FDocument.calcIntersectionsOfShape(*shape);
}

void TDocumentEdit::forgetIntersections(int id)
{
    FDocument.deleteIntersectionsOfShape(id);
}

void TDocumentEdit::recalcAllIntersections()
{
    recalcIntersections(FDocument.PathList(), FDocument.intersections(), &FDocument.shapeIndex());
    // No single shape is named here, so this flag alone makes hasChanges() true and lets the
    // commit go through.
    FRestyled = true;
}

// ---- a drag ----

void TDocumentEdit::floatShapes(const std::vector<int>& ids)
{
    for (const int id : ids) {
        FDocument.deleteIntersectionsOfShape(id);
        if (FFloatingSet.insert(id).second)
            FFloating.push_back(id);
    }
    FDocument.floatShapes(ids);
}

TKV_Path* TDocumentEdit::floating(int id)
{
    return FFloatingSet.count(id) ? FDocument.shapeForChange(id) : nullptr;
}

bool TDocumentEdit::land(bool moved)
{
    // The list is taken over and both members emptied first, so the edit holds no floating ids
    // while it commits and can start another drag afterwards.
    const std::vector<int> ids = std::move(FFloating);
    FFloating.clear();
    FFloatingSet.clear();
    FDocument.landShapes();
    if (moved) {
        // change() notes each id for the commit and passes over shapes that have left the drawing
        // since the drag began.
        for (const int id : ids)
            change(id);
        return commit();
    }
    // Nothing moved: no undo step, but the records dropped at the start come back.
    for (const int id : ids) {
        if (const TKV_Path* shape = FDocument.findShapeByID(id))
            FDocument.calcIntersectionsOfShape(*shape);
    }
    return false;
}

// ---- the commit ----

bool TDocumentEdit::commit()
{
    return finish(true);
}

bool TDocumentEdit::commitWithoutSnapshot()
{
    return finish(false);
}

void TDocumentEdit::countWheelNotch(TWheelNotch kind, int notches)
{
    if (kind == TWheelNotch::Rotate)
        FDocument.countWheelNotches(notches, 0);
    else
        FDocument.countWheelNotches(0, notches);
}

bool TDocumentEdit::commitPending()
{
    if (!hasChanges())
        return false;
    // Finds the intersections straight away, going past finish() and with it the mandala copies,
    // the snapshot and the observer.
    settleChanges();
    // Recorded when the editing ends, so that closing the program asks about it meanwhile.
    FDocument.notePendingChange();
    return true;
}

bool TDocumentEdit::recordPending()
{
    return FDocument.flushPendingSnapshot();
}

void TDocumentEdit::settleChanges()
{
    for (const int id : FChanged) {
        // Looked up afresh by id, as a noted shape may no longer be in the drawing.
        if (const TKV_Path* shape = FDocument.findShapeByID(id))
            FDocument.calcIntersectionsOfShape(*shape);
    }
    FChanged.clear();
    FChangedSet.clear();
    FRestyled = false;
    FRemoved = false;
    FAddedInOrder = false;
}

bool TDocumentEdit::finish(bool snapshot)
{
    if (!hasChanges())
        return false;
    // Shapes floating for a drag have landed where the edit puts them.
    FDocument.landShapes();
    // The callback gets a copy of the list because it may append to FChanged through this edit,
    // which could move the vector's storage under a reference. It runs before settleChanges() so
    // that the copies it notes are searched in the same pass. Edits that only restyle or remove
    // leave FChanged empty and skip it.
    if (IMandalaCopies* copies = FDocument.mandalaCopies(); copies && !FChanged.empty())
        copies->updateMandalaCopies(*this, std::vector<int>(FChanged)); // may add to FChanged
    settleChanges();
    // Comes after settleChanges(), so the snapshot is taken with the new intersection records in
    // place.
    if (snapshot)
        FDocument.takeUndoSnapshot();
    else
        FDocument.setChanged(true);
    if (TDocumentObserver* observer = FDocument.observer())
        observer->drawingEdited();
    return true;
}
