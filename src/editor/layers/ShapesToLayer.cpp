#include "editor/layers/ShapesToLayer.h"

#include "editor/Editor.h"
#include "editor/document/DocumentEdit.h"

#include <algorithm>
#include <unordered_map>

namespace {

// The id `oldId` maps to, numbered anew on first sight.
int mappedNewId(std::unordered_map<int, int>& ids, int oldId, TEditor& editor)
{
    const auto [entry, isNew] = ids.try_emplace(oldId, 0);
    if (isNew)
        entry->second = editor.getNewID();
    return entry->second;
}

// A copied hole's link through the ids the copies got; a hole that was not copied is no link.
int mappedLink(const std::unordered_map<int, int>& newIds, int oldId)
{
    const auto found = newIds.find(oldId);
    return found == newIds.end() ? -1 : found->second;
}

} // namespace

int countShapesOnLayer(const TShapeList& drawing, int layerId)
{
    const auto& shapes = drawing.shapes();
    return int(std::count_if(shapes.begin(), shapes.end(),
                             [layerId](const auto& shape) { return shape->LayerID() == layerId; }));
}

void moveSelectedShapesToLayer(TEditor& editor, int layerId)
{
    TDocumentEdit edit(editor.Document());
    for (const TKV_Path* selected : editor.Selection().getSelectedShapes(false, false)) {
        if (TKV_Path* shape = edit.change(selected->ID()))
            shape->setLayerID(layerId);
    }
    edit.commit();
}

void duplicateSelectedShapesOnLayer(TEditor& editor, int layerId)
{
    const std::vector<TKV_Path*> selected = editor.Selection().getSelectedShapes(false, false);
    if (selected.empty())
        return;
    TShapeList& drawing = editor.PathList();
    TDocumentEdit edit(editor.Document());
    if (!drawing.IsIndependentLayer(layerId)) {
        drawing.setIsIndependentLayer(layerId, true);
        edit.restyled();
        // The layer's shapes no longer meet those of other layers: their records are found anew.
        for (const auto& shape : drawing.shapes()) {
            if (shape->LayerID() == layerId)
                edit.change(shape->ID());
        }
    }

    std::unordered_map<int, int> newGroupIds;
    std::unordered_map<int, int> newMandalaIds;
    std::unordered_map<int, int> newHoleIds;
    std::vector<TKV_Path*> copiedHoles;
    for (const TKV_Path* source : selected) {
        std::unique_ptr<TKV_Path> copy = source->createCopy();
        if (const int group = copy->GroupID(); group > 0)
            copy->setGroupID(mappedNewId(newGroupIds, group, editor));
        if (const int set = copy->MandalaID(); set > 0) {
            if (newMandalaIds.count(set) > 0)
                continue;
            copy->setMandalaID(mappedNewId(newMandalaIds, set, editor));
        }
        TKV_Path* added = edit.add(std::move(copy), layerId);
        if (added && added->is(TShapeKind::Hole)) {
            newHoleIds.emplace(source->ID(), added->ID());
            copiedHoles.push_back(added);
        }
    }
    for (TKV_Path* hole : copiedHoles) {
        hole->setPrevStitchID(mappedLink(newHoleIds, hole->PrevStitchID()));
        hole->setNextStitchID(mappedLink(newHoleIds, hole->NextStitchID()));
        hole->calcStitchInOutPos();
    }
    edit.commit();
    editor.Layers().updateLayerList();
}
