/*
 * Remembers the number of each transient line it adds, so that removeAll() can take them out
 * again.
 */
#include "editor/tools/TemporaryMarkLines.h"

#include "editor/document/DocumentEdit.h"
#include "model/shape/KV_Path.h"

void TTemporaryMarkLines::add(std::unique_ptr<TKV_Path> line, int layerId)
{
    if (const TKV_Path* added = TDocumentEdit(FDocument).addTransient(std::move(line), layerId))
        FIds.push_back(added->ID());
}

bool TTemporaryMarkLines::removeAll()
{
    bool removed = false;
    TDocumentEdit edit(FDocument);
    // The removal stands before the ||, so it runs for each id even after one has succeeded.
    for (const int id : FIds)
        removed = edit.removeTransient(id) || removed;
    FIds.clear();
    return removed;
}
