// The recorded copies of a drawing's shapes, and putting recorded shapes back in place.
#include "model/drawing/ShapeList.h"

#include <unordered_map>

const std::shared_ptr<const TKV_Path>& TShapeList::recordedCopy(int index) const
{
    static const std::shared_ptr<const TKV_Path> none;
    const TKV_Path* shape = at(index);
    if (!shape)
        return none;
    if (!shape->FRecordedCopy) {
        std::unique_ptr<TKV_Path> copy = shape->createCopy();
        copy->resetMarks(false); // the snapshot keeps the selection beside its records
        shape->FRecordedCopy = std::move(copy);
        ++FRecordedCopiesMade;
    }
    return shape->FRecordedCopy;
}

std::unique_ptr<TKV_Path> TShapeList::copyOfRecord(const std::shared_ptr<const TKV_Path>& record)
{
    std::unique_ptr<TKV_Path> shape = record->createCopy();
    shape->FRecordedCopy = record; // a copy of a copy is the copy again
    return shape;
}

void TShapeList::restoreShapes(std::size_t count, const TRecordAt& recordAt,
                               const std::vector<int>& selected)
{
    // Each recorded shape is the drawing's shape that holds its record (looked for at the same
    // index first, then by id) or a copy made now.
    const std::size_t oldCount = FShapes.size();
    constexpr std::size_t kMade = std::size_t(-1);
    std::vector<std::size_t> from(count, kMade); // the index the shape had before
    std::vector<bool> kept(oldCount, false);
    std::vector<std::unique_ptr<TKV_Path>> made(count);
    // The index of each shape, once a kept shape is found elsewhere than at its own index.
    std::unordered_map<const TKV_Path*, std::size_t> indexOfShape;
    for (std::size_t i = 0; i < count; ++i) {
        const std::shared_ptr<const TKV_Path>& record = recordAt(i);
        std::size_t at = kMade;
        if (i < oldCount && FShapes[i]->FRecordedCopy == record) {
            at = i;
        } else if (const TKV_Path* holder = lookUpId(record->ID());
                   holder && holder->FRecordedCopy == record) {
            if (indexOfShape.empty()) {
                indexOfShape.reserve(oldCount);
                for (std::size_t k = 0; k < oldCount; ++k)
                    indexOfShape.emplace(FShapes[k].get(), k);
            }
            at = indexOfShape.at(holder);
        }
        if (at != kMade && !kept[at]) {
            kept[at] = true;
            from[i] = at;
        } else {
            made[i] = copyOfRecord(record);
        }
    }

    // The new list is reserved first, so that no shape is lost half way.
    std::vector<std::unique_ptr<TKV_Path>> shapes;
    shapes.reserve(count);
    bool sameLayout = count == oldCount;
    for (std::size_t k = 0; k < oldCount; ++k) {
        if (!kept[k])
            unindexShape(FShapes[k].get());
    }
    for (std::size_t i = 0; i < count; ++i) {
        sameLayout = sameLayout && (from[i] == kMade || from[i] == i);
        shapes.push_back(from[i] == kMade ? std::move(made[i]) : std::move(FShapes[from[i]]));
    }
    FShapes.swap(shapes); // the shapes that were not kept go with the old list
    shapes.clear();

    auto selectedAt = selected.begin();
    for (std::size_t i = 0; i < count; ++i) {
        TKV_Path& shape = *FShapes[i];
        while (selectedAt != selected.end() && std::size_t(*selectedAt) < i)
            ++selectedAt;
        shape.resetMarks(selectedAt != selected.end() && std::size_t(*selectedAt) == i);
        if (from[i] != kMade)
            continue;
        shape.FDrawingRevision = FGeometryRevision.get();
        shape.noteGeometry(); // the broad phase boxes it again
        indexShape(&shape);
    }
    if (!sameLayout)
        noteGeometry();
}
