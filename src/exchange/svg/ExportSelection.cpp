/*
 * Decides which shapes an export sees and in which order. The first function filters the drawing
 * into a flat list, and the second splits that list by group, so a chain can later be searched
 * only within one bucket.
 */
#include "exchange/svg/ExportSelection.h"

#include "editor/Editor.h"
#include "editor/document/DocumentEdit.h"
#include "editor/pallets/Pallets.h"
#include "editor/selection/SelectionQueries.h"
#include "editor/view/DisplayToggles.h"
#include "exchange/svg/ExportChoices.h"

#include <unordered_map>

std::vector<TKV_Path*> chooseExportCandidates(TEditor& editor, TDocumentEdit& marks,
                                              const TExportChoices& choices)
{
    const TShapeList& drawing = editor.PathList();
    std::vector<TKV_Path*> candidates;
    for (const TKV_Path* each : drawing.shapes()) {
        // This must stay ahead of the filters, or skipped shapes would keep the flag of an earlier
        // export. The flag is the choice inverted: noStrokeDash true stores false.
        TKV_Path& shape = *marks.amend(each->ID());
        shape.setExportStrokeDashToSVG(!choices.noStrokeDash);
        if (shape.IsDimensionLine() && !editor.Display().ShowDimensionShapes())
            continue;
        if (choices.skipHiddenLineTypes && isOfHiddenLineType(editor.PalletList(), shape))
            continue;
        if (!drawing.layerVisible(shape.LayerID()))
            continue;
        if (choices.onlySelected && !shape.Selected())
            continue;
        candidates.push_back(&shape);
    }
    return candidates;
}

std::vector<std::vector<TKV_Path*>> exportBuckets(TEditor& editor,
                                                  const std::vector<TKV_Path*>& candidates)
{
    const std::vector<int> groupIds = getGroupIDs(editor.PathList());
    std::unordered_map<int, size_t> bucketOfGroup;
    // Numbers the groups by first appearance: ids 7 and 3 get buckets 0 and 1.
    for (const int id : groupIds)
        bucketOfGroup.emplace(id, bucketOfGroup.size());
    // The extra last bucket takes shapes whose group id is not in the list.
    std::vector<std::vector<TKV_Path*>> buckets(groupIds.size() + 1);
    for (TKV_Path* shape : candidates) {
        const auto it = bucketOfGroup.find(shape->GroupID());
        buckets[it == bucketOfGroup.end() ? groupIds.size() : it->second].push_back(shape);
    }
    // Empty buckets go only after filling, because the map holds positions in this vector.
    std::erase_if(buckets, [](const std::vector<TKV_Path*>& b) { return b.empty(); });
    return buckets;
}
