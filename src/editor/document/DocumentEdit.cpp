#include "editor/document/DocumentEdit.h"

#include "editor/document/Document.h"

#include <algorithm>
#include <unordered_set>

TDocumentEdit::TDocumentEdit(TDocument& document) : FDocument(document) {}

TDocumentEdit::~TDocumentEdit()
{
    if (!hasChanges())
        return;
    try {
        commit();
    } catch (...) {
        // The command's own failure is already on its way to the user; the drawing stays as it
        // is and the next change records it.
    }
}

void TDocumentEdit::noteChanged(int id)
{
    if (std::find(FChanged.begin(), FChanged.end(), id) == FChanged.end())
        FChanged.push_back(id);
}

TKV_Path* TDocumentEdit::change(int id)
{
    TKV_Path* shape = FDocument.findShapeByID(id);
    if (!shape)
        return nullptr;
    FDocument.deleteIntersectionsOfShape(id);
    noteChanged(id);
    return shape;
}

void TDocumentEdit::changeAll(const std::vector<int>& ids)
{
    std::unordered_set<int> present;
    for (const int id : ids) {
        if (FDocument.findShapeByID(id)) {
            present.insert(id);
            noteChanged(id);
        }
    }
    if (present.empty())
        return;
    FDocument.Intersections().removeIf([&present](const TIntersection& i) {
        return present.count(i.PathID1) != 0 || present.count(i.PathID2) != 0;
    });
}

TKV_Path* TDocumentEdit::restyle(int id)
{
    TKV_Path* shape = FDocument.findShapeByID(id);
    if (shape)
        FRestyled = true;
    return shape;
}

TKV_Path* TDocumentEdit::add(std::unique_ptr<TKV_Path> shape, int layerId)
{
    if (!shape)
        return nullptr;
    shape->updateId(FDocument.getNewID());
    TKV_Path* added = shape.get();
    if (FDocument.PathList().add(std::move(shape), layerId) < 0)
        return nullptr;
    noteChanged(added->ID());
    return added;
}

std::vector<TKV_Path*> TDocumentEdit::addInOrder(std::vector<std::unique_ptr<TKV_Path>> shapes,
                                                 int layerId)
{
    std::vector<TKV_Path*> added;
    const int first = FDocument.PathList().Count();
    for (std::unique_ptr<TKV_Path>& shape : shapes) {
        if (!shape)
            continue;
        shape->updateId(FDocument.getNewID());
        TKV_Path* kept = shape.get();
        if (FDocument.PathList().add(std::move(shape), layerId) >= 0)
            added.push_back(kept);
    }
    if (!added.empty()) {
        FIntersectionsCutShort = !FDocument.calcIntersectionsOfAppendedShapes(first);
        FAddedInOrder = true;
    }
    return added;
}

bool TDocumentEdit::remove(int id)
{
    TKV_Path* shape = FDocument.findShapeByID(id);
    if (!shape)
        return false;
    FDocument.deleteIntersectionsOfShape(id);
    FDocument.PathList().remove(shape);
    FChanged.erase(std::remove(FChanged.begin(), FChanged.end(), id), FChanged.end());
    FRemoved = true;
    return true;
}

bool TDocumentEdit::commit()
{
    return finish(true);
}

bool TDocumentEdit::commitWithoutSnapshot()
{
    return finish(false);
}

bool TDocumentEdit::finish(bool snapshot)
{
    if (!hasChanges())
        return false;
    // Shapes floating for a drag have landed where the edit puts them.
    FDocument.landShapes();
    if (IMandalaCopies* copies = FDocument.mandalaCopies(); copies && !FChanged.empty())
        copies->updateMandalaCopies(*this, std::vector<int>(FChanged)); // may add to FChanged
    for (const int id : FChanged) {
        if (const TKV_Path* shape = FDocument.findShapeByID(id))
            FDocument.calcIntersectionsOfShape(*shape);
    }
    FChanged.clear();
    FRestyled = false;
    FRemoved = false;
    FAddedInOrder = false;
    if (snapshot)
        FDocument.takeUndoSnapshot();
    else
        FDocument.setChanged(true);
    if (TDocumentObserver* observer = FDocument.observer())
        observer->drawingEdited();
    return true;
}
