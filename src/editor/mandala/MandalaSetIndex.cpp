/*
 * Caches shape ids by mandala set and rebuilds the cache when a key taken from the document no
 * longer matches. Ids are stored instead of pointers, so a removed shape shows up as a failed
 * lookup and not as a dangling pointer.
 */
#include "editor/mandala/MandalaSetIndex.h"

#include "editor/document/Document.h"
#include "model/shape/KV_Path.h"

#include <algorithm>

TMandalaSetIndex::TKey TMandalaSetIndex::keyOf(const TDocument& document)
{
    return {&document, document.PathList().Count(), document.LastID(), document.undoCount(),
            document.redoCount()};
}

void TMandalaSetIndex::build(const TDocument& document)
{
    FSets.clear();
    for (const TKV_Path* shape : document.PathList().shapes()) {
        // A set id of 0 means the shape is in no set.
        if (shape->MandalaID() != 0)
            FSets[shape->MandalaID()].push_back(shape->ID());
    }
    // Taken after the walk, so that the key describes the drawing the sets were built from.
    FKey = keyOf(document);
    FBuilt = true;
}

std::vector<const TKV_Path*> TMandalaSetIndex::members(const TDocument& document, int setId)
{
    if (!FBuilt || !(FKey == keyOf(document)))
        build(document);
    std::vector<const TKV_Path*> shapes;
    const auto it = FSets.find(setId);
    if (it == FSets.end())
        return shapes;
    // A reference, so the erase below also shortens the cached entry for later calls.
    std::vector<int>& ids = it->second;
    // Shapes that left the drawing or the set are dropped from the entry as they are met.
    ids.erase(std::remove_if(ids.begin(), ids.end(),
                             [&](int id) {
                                 const TKV_Path* shape = document.findShapeByID(id);
                                 return !shape || shape->MandalaID() != setId;
                             }),
              ids.end());
    for (const int id : ids)
        shapes.push_back(document.findShapeByID(id));
    return shapes;
}
