#include "editor/tools/TemporaryMarkLines.h"

#include "editor/document/Document.h"
#include "model/shape/KV_Path.h"

void TTemporaryMarkLines::add(std::unique_ptr<TKV_Path> line, int layerId)
{
    const int id = FDocument.getNewID();
    line->updateId(id);
    const bool wasChanged = FDocument.IsChanged();
    if (FDocument.PathList().add(std::move(line), layerId) < 0)
        return;
    FDocument.PathList().setIsChanged(wasChanged);
    FIds.push_back(id);
    if (const TKV_Path* added = FDocument.findShapeByID(id)) {
        FDocument.setTransient(*added, true);
        FDocument.calcIntersectionsOfShape(*added);
    }
}

bool TTemporaryMarkLines::removeAll()
{
    bool removed = false;
    const bool wasChanged = FDocument.IsChanged();
    for (const int id : FIds) {
        // Only the line itself: after a restore or in another drawing the id may name a shape
        // of the user's.
        const TKV_Path* line = FDocument.findShapeByID(id);
        if (line && FDocument.isTransient(*line)) {
            FDocument.setTransient(*line, false);
            FDocument.deleteIntersectionsOfShape(id);
            FDocument.PathList().remove(line);
            removed = true;
        }
    }
    FIds.clear();
    FDocument.PathList().setIsChanged(wasChanged);
    return removed;
}
