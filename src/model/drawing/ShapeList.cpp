/*
 * Keeps the shapes of a drawing in painting order, with a hash from id to shape beside them and
 * two revision counters that tell geometry caches what went stale. A shape coming in is checked
 * for a free id, tied to the drawing's revision counter, stored and then indexed; one going out is
 * unindexed and cut off from the counter before the caller gets it. Lookups that lend a shape for
 * changing pass through forChanging, which drops its recorded copy. Sub-groups hold ids only and
 * are resolved through the same hash.
 */
#include "model/drawing/ShapeList.h"

#include "model/drawing/ShapeListVectorOps.h"

#include <algorithm>
#include <iterator>

using shapelistops::isIndexIn;

TShapeList::TShapeList(TLayerCaptionLookup layerCaption, const QString& langId)
    : FLayerCaption(std::move(layerCaption)), FLangID(langId)
{
    // Needs the caption lookup and the language, which the initialisers have already set; with no
    // layer present yet, the next id is 0.
    addLayer(-1, QString(), true);
}

TShapeList::~TShapeList() = default;

// ---- shapes ----

const TKV_Path* TShapeList::at(int index) const
{
    return isIndexIn(index, FShapes.size()) ? FShapes[std::size_t(index)].get() : nullptr;
}

TKV_Path* TShapeList::at(int index)
{
    return forChanging(isIndexIn(index, FShapes.size()) ? FShapes[std::size_t(index)].get()
                                                         : nullptr);
}

TKV_Path* TShapeList::forChanging(TKV_Path* shape)
{
    if (shape)
        shape->FRecordedCopy.reset();
    return shape;
}

int TShapeList::add(std::unique_ptr<TKV_Path> shape, int layer)
{
    if (!acceptsShape(shape.get()))
        return -1;
    // A shape already on the layer is left untouched, so that the recorded copy it brings
    // survives.
    if (shape->LayerID() != layer) {
        forChanging(shape.get());
        shape->setLayerID(layer);
    }
    adopt(*shape);
    FShapes.push_back(std::move(shape));
    indexShape(FShapes.back().get());
    return Count() - 1;
}

bool TShapeList::insert(int index, std::unique_ptr<TKV_Path> shape)
{
    if (index < 0 || index > Count() || !acceptsShape(shape.get()))
        return false;
    TKV_Path* inserted = shape.get();
    adopt(*shape);
    FShapes.insert(FShapes.begin() + index, std::move(shape));
    indexShape(inserted);
    return true;
}

std::unique_ptr<TKV_Path> TShapeList::takeAt(int index)
{
    if (!isIndexIn(index, FShapes.size()))
        return nullptr;
    const auto it = FShapes.begin() + index;
    std::unique_ptr<TKV_Path> shape = std::move(*it);
    FShapes.erase(it);
    // Works from the id the shape was indexed under, so it does not matter that the shape has
    // already left the list.
    unindexShape(shape.get());
    forChanging(shape.get());
    // From here on the shape may outlive the drawing, so it must not keep a pointer to the
    // drawing's counter.
    shape->FDrawingRevision = nullptr;
    noteGeometry();
    return shape;
}

std::unique_ptr<TKV_Path> TShapeList::remove(const TKV_Path* shape)
{
    // A null or foreign shape gives index -1, which takeAt answers with null.
    return takeAt(indexOf(shape));
}

int TShapeList::indexOf(const TKV_Path* shape) const
{
    if (!shape)
        return -1;
    const auto it = std::find_if(FShapes.begin(), FShapes.end(),
                                 [shape](const auto& s) { return s.get() == shape; });
    return it == FShapes.end() ? -1 : int(std::distance(FShapes.begin(), it));
}

bool TShapeList::move(int curIndex, int newIndex)
{
    if (!isIndexIn(curIndex, FShapes.size()) || !isIndexIn(newIndex, FShapes.size()))
        return false;
    shapelistops::moveElement(FShapes, curIndex, newIndex);
    // Positions are what the caches hold, so a reorder must advance the layout revision although
    // no outline changed.
    noteGeometry();
    return true;
}

bool TShapeList::exchange(int index1, int index2)
{
    if (!isIndexIn(index1, FShapes.size()) || !isIndexIn(index2, FShapes.size()))
        return false;
    std::swap(FShapes[std::size_t(index1)], FShapes[std::size_t(index2)]);
    noteGeometry();
    return true;
}

const TKV_Path* TShapeList::findShapeByID(int id) const
{
    return lookUpId(id);
}

TKV_Path* TShapeList::findShapeByID(int id)
{
    return forChanging(lookUpId(id));
}

TKV_Path* TShapeList::lookUpId(int id) const
{
    if (id < 0)
        return nullptr;
    auto it = FIdIndex.find(id);
    if (it == FIdIndex.end())
        return nullptr;
    if (it->second->ID() == id)
        return it->second;
    // A shape's id was changed behind the drawing's back: index afresh.
    rebuildIdIndex();
    // The rebuild cleared the map and made the old iterator invalid; another shape may hold the id
    // now, or none.
    it = FIdIndex.find(id);
    return it == FIdIndex.end() ? nullptr : it->second;
}

bool TShapeList::updateShapeId(TKV_Path* shape, int newId)
{
    if (!containsShape(shape))
        return false;
    if (shape->ID() == newId)
        return true;
    // Negative ids may repeat, so only ids from 0 up are checked for another holder.
    if (newId >= 0 && findShapeByID(newId))
        return false;
    unindexShape(shape);
    forChanging(shape);
    shape->updateId(newId);
    indexShape(shape);
    noteGeometry();
    return true;
}

bool TShapeList::acceptsShape(const TKV_Path* shape) const
{
    return shape && (shape->ID() < 0 || !findShapeByID(shape->ID()));
}

bool TShapeList::containsShape(const TKV_Path* shape) const
{
    if (!shape)
        return false;
    // The hash answers for numbered shapes; a negative id, or one the hash does not lead back to
    // this shape, needs the scan.
    if (shape->ID() >= 0 && findShapeByID(shape->ID()) == shape)
        return true;
    return indexOf(shape) >= 0;
}

void TShapeList::adopt(TKV_Path& shape)
{
    shape.FDrawingRevision = FGeometryRevision.get();
    // The counter advances before the stamp is taken. With the revision at 7, the shape gets stamp
    // 8, so changedSince(7) reports it; stamped first, it would carry 7 and be passed over.
    noteGeometry();
    shape.FGeometryStamp = GeometryRevision();
}

void TShapeList::noteGeometry()
{
    // A drawing that was moved from has no counter. Setting both revisions to the same value marks
    // a layout change; an outline change reported by a shape advances the shared counter alone.
    if (FGeometryRevision)
        FLayoutRevision = ++*FGeometryRevision;
}

bool TShapeList::changedSince(quint64 revision, std::vector<int>& out, size_t limit) const
{
    const int n = Count();
    for (int i = 0; i < n; ++i) {
        if (FShapes[size_t(i)]->FGeometryStamp <= revision)
            continue;
        // Entries already in `out` count towards the limit. With an empty `out` and limit 2, the
        // third changed shape ends the scan with false and two indexes stored.
        if (out.size() >= limit)
            return false;
        out.push_back(i);
    }
    return true;
}

void TShapeList::indexShape(TKV_Path* shape)
{
    shape->FIndexedId = -1;
    // When the id is taken, emplace leaves the first holder in place and this shape keeps -1, so
    // unindexing it later cannot remove the other's entry.
    if (shape->ID() >= 0 && FIdIndex.emplace(shape->ID(), shape).second)
        shape->FIndexedId = shape->ID();
}

void TShapeList::unindexShape(TKV_Path* shape)
{
    // The entry the shape was indexed under, even when its id changed since: the index never
    // holds a shape the drawing has let go, and no scan of the index is needed to find it.
    if (shape->FIndexedId >= 0) {
        const auto it = FIdIndex.find(shape->FIndexedId);
        if (it != FIdIndex.end() && it->second == shape)
            FIdIndex.erase(it);
    }
    shape->FIndexedId = -1;
}

void TShapeList::rebuildIdIndex() const
{
    FIdIndex.clear();
    for (const auto& shape : FShapes) {
        shape->FIndexedId = -1;
        if (shape->ID() >= 0 && FIdIndex.emplace(shape->ID(), shape.get()).second)
            shape->FIndexedId = shape->ID();
    }
}

// ---- sub-groups ----

int TShapeList::addSubGroup(TShapeIdList shapeIds)
{
    FSubGroups.push_back(std::move(shapeIds));
    return int(FSubGroups.size()) - 1;
}

bool TShapeList::deleteSubGroup(int index)
{
    if (!isIndexIn(index, FSubGroups.size()))
        return false;
    FSubGroups.erase(FSubGroups.begin() + index);
    return true;
}

std::vector<const TKV_Path*> TShapeList::shapesOfSubGroup(int index) const
{
    std::vector<const TKV_Path*> result;
    if (!isIndexIn(index, FSubGroups.size()))
        return result;
    for (int id : FSubGroups[std::size_t(index)])
        if (const TKV_Path* shape = findShapeByID(id))
            result.push_back(shape);
    return result;
}

std::vector<TKV_Path*> TShapeList::shapesOfSubGroup(int index)
{
    std::vector<TKV_Path*> result;
    if (!isIndexIn(index, FSubGroups.size()))
        return result;
    for (int id : FSubGroups[std::size_t(index)])
        if (TKV_Path* shape = findShapeByID(id))
            result.push_back(forChanging(shape));
    return result;
}

// ---- whole drawing ----

void TShapeList::clearAll()
{
    // The index holds plain pointers to the shapes, so it is emptied before they are freed.
    FIdIndex.clear();
    FShapes.clear();
    noteGeometry();
    FLayers.clear();
    addLayer(-1, QString(), true);
    clearPrintPagesInfo();
    FIsChanged = false;
    FLastChangeTime = QDateTime();
    FLastSavedTime = QDateTime();
    FLastOperatedTime = QDateTime();
}
