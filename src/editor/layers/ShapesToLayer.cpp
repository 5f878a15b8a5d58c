/*
 * Moves the selected shapes to a layer or copies them there, and counts the shapes a layer holds.
 * Both operations gather their changes in one TDocumentEdit and commit it once at the end. Copying
 * passes each copy through a single TCopyIds, which ties old ids to new ones for the whole
 * operation.
 */
#include "editor/layers/ShapesToLayer.h"

#include "editor/Editor.h"
#include "editor/document/Document.h"
#include "editor/document/DocumentEdit.h"
#include "editor/layers/LayerModes.h"
#include "editor/selection/CopyIds.h"
#include "editor/selection/Selection.h"

#include <algorithm>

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
        // The selection yields const shapes, so the writable one is asked of the edit by id; a
        // null result is skipped.
        if (TKV_Path* shape = edit.change(selected->ID()))
            shape->setLayerID(layerId);
    }
    edit.commit();
}

void duplicateSelectedShapesOnLayer(TEditor& editor, int layerId)
{
    const std::vector<const TKV_Path*> selected =
        editor.Selection().getSelectedShapes(false, false);
    if (selected.empty())
        return;
    const TShapeList& drawing = editor.PathList();
    TDocumentEdit edit(editor.Document());
    if (!drawing.IsIndependentLayer(layerId)) {
        edit.setIsIndependentLayer(layerId, true);
        edit.restyled();
        // The layer's shapes no longer meet those of other layers: their records are found anew.
        for (const TKV_Path* shape : drawing.shapes()) {
            if (shape->LayerID() == layerId)
                edit.change(shape->ID());
        }
    }

    TCopyIds ids(editor);
    for (const TKV_Path* source : selected) {
        std::unique_ptr<TKV_Path> copy = source->createCopy();
        if (const int group = copy->GroupID(); group > 0)
            copy->setGroupID(ids.newGroupId(group));
        if (const int set = copy->MandalaID(); set > 0) {
            // With two members of set 7 selected, the first maps 7 to a new id and the second
            // stops here.
            if (ids.hasNewMandalaId(set))
                continue;
            copy->setMandalaID(ids.newMandalaId(set));
        }
        TKV_Path* added = edit.add(std::move(copy), layerId);
        if (added && added->is(TShapeKind::Hole))
            ids.addHole(source->ID(), *added);
    }
    // Has to wait for the end of the loop, since a hole's neighbour may be copied after the hole
    // itself.
    ids.relinkHoles();
    edit.commit();
    editor.Layers().updateLayerList();
}
