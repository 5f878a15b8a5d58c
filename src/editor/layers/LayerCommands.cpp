/*
 * Turns the panel's events and the menu's actions into changes of the drawing's layers. A command
 * finds its layers by position with activeIndex and layerAt, then makes the change through a
 * TDocumentEdit; those that record an undo step through it finish with commit(), often by way of
 * recordLayerChange. Layer ids are kept across a change, because positions shift when layers are
 * added, moved or deleted. Afterwards layersChanged, or activateLayer when another layer becomes
 * active, brings the panel, action states and canvas up to date. Index 0 is the top layer, so
 * "below" means the next higher index.
 */
#include "editor/layers/LayerCommands.h"

#include "editor/Editor.h"
#include "editor/EditorControls.h"
#include "editor/EditorHost.h"
#include "editor/document/Document.h"
#include "editor/document/DocumentEdit.h"
#include "editor/document/RecalcIntersectionsCommand.h"
#include "editor/layers/LayerModes.h"
#include "editor/layers/ShapesToLayer.h"
#include "editor/mouse/MouseDispatcher.h"
#include "editor/selection/Selection.h"
#include "editor/snapping/Snapping.h"

#include <vector>

namespace {

// The ids of the drawing's layers, in layer order (a copy, to change the layers by).
std::vector<int> layerIdsOf(const TShapeList& drawing)
{
    std::vector<int> ids;
    for (const TLayer& layer : drawing.Layers())
        ids.push_back(layer.ID);
    return ids;
}

// The ids of the drawing's shapes for which `pick` is true, in drawing order.
template <class TPick> std::vector<int> shapeIdsWhere(const TShapeList& drawing, TPick pick)
{
    // Collected before anything is edited, so that a caller can remove or change shapes without
    // walking the list it is changing.
    std::vector<int> ids;
    for (const TKV_Path* shape : drawing.shapes()) {
        if (pick(*shape))
            ids.push_back(shape->ID());
    }
    return ids;
}

} // namespace

// ---- helpers ----

int TLayerCommands::layerCount() const
{
    return int(FEditor.Document().PathList().Layers().size());
}

int TLayerCommands::activeIndex() const
{
    return FEditor.Document().PathList().indexOfLayer(FEditor.Layers().ActiveLayer());
}

bool TLayerCommands::hasLayerBelow() const
{
    const int index = activeIndex();
    // With three layers, indexes 0 and 1 have a layer below and 2 has none. An active layer
    // missing from the drawing gives -1 and so false.
    return index >= 0 && index < layerCount() - 1;
}

bool TLayerCommands::canSendSelectionBelow() const
{
    return hasLayerBelow() && FEditor.Selection().countSelectedShapes(false, false) > 0;
}

bool TLayerCommands::hasShapeOfOtherLayerUnderMouse() const
{
    const TPointF mouse = FEditor.Mouse().LastMousePos();
    return FEditor.Snapping().findShapeOnOtherLayerAt(mouse.x, mouse.y) != nullptr;
}

int TLayerCommands::layerAt(int index) const
{
    const auto& layers = FEditor.Document().PathList().Layers();
    // Rows come from the panel and from index arithmetic such as activeIndex() + 1, so both ends
    // are checked; callers treat a negative id as no layer.
    if (index < 0 || index >= int(layers.size()))
        return -1;
    return layers[std::size_t(index)].ID;
}

void TLayerCommands::activateLayer(int layerId)
{
    // Set before layersChanged, so that the panel's listener and the action tests already see the
    // new active layer.
    FEditor.Layers().setActiveLayer(layerId);
    FEditor.Selection().deselectAll();
    layersChanged();
}

// Refreshes what shows the layers but, unlike TLayerModes::updateLayerList, does not replace an
// active layer that is gone. A command that deletes layers must therefore make sure the active one
// still exists.
void TLayerCommands::layersChanged()
{
    FEditor.Layers().notifyListChanged();
    FEditor.Host().updateActionStates();
    FEditor.repaintCanvas();
}

// To be called after the changes have been made through `edit`, since it ends with the commit.
void TLayerCommands::recordLayerChange(TDocumentEdit& edit)
{
    // The shapes stay as they are; the step records the layer tables.
    edit.restyled();
    edit.commit();
}

// ---- the panel's events ----

void TLayerCommands::lbLayersChange(int index)
{
    const int layerId = layerAt(index);
    // Choosing the row that is already active does nothing, so in the layer-move mode the mode
    // stays on and the user can still pick a destination.
    if (layerId < 0 || layerId == FEditor.Layers().ActiveLayer())
        return;
    if (FEditor.Layers().IsLayerMoveMode()) {
        // The move has to come before activateLayer, which clears the selection and would leave
        // nothing to move.
        moveSelectedShapesToLayer(FEditor, layerId);
        FEditor.Layers().setLayerMoveMode(false);
    }
    activateLayer(layerId);
}

void TLayerCommands::lbLayersChangeCheck(int index, bool checked)
{
    const TShapeList& drawing = FEditor.Document().PathList();
    const int layerId = layerAt(index);
    if (layerId < 0)
        return;
    // Only a real change makes an undo step; a tick that matches the drawing just refreshes the
    // display.
    if (drawing.layerVisible(layerId) != checked) {
        TDocumentEdit edit(FEditor.Document());
        edit.setLayerVisible(layerId, checked);
        recordLayerChange(edit);
    }
    layersChanged();
}

void TLayerCommands::lbLayersDblClick(int index)
{
    const TShapeList& drawing = FEditor.Document().PathList();
    const int clicked = layerAt(index);
    if (clicked < 0)
        return;
    // Found out before the loop changes any flag. With three layers of which the second is hidden,
    // a double click on the third leaves only the third visible.
    bool allVisible = true;
    for (const TLayer& layer : drawing.Layers())
        allVisible = allVisible && layer.Visible;
    // Showing and hiding layers by the list is no undo step.
    TDocumentEdit edit(FEditor.Document());
    // When every layer was visible the condition is true for each id, so the flags are set to the
    // value they already have.
    for (const int id : layerIdsOf(drawing))
        edit.setLayerVisible(id, id == clicked || allVisible);
    layersChanged();
}

void TLayerCommands::chkHighlightActiveLayerClick()
{
    FEditor.repaintCanvas();
}

// ---- the actions ----

void TLayerCommands::actLayer_AddNewLayerExecute()
{
    TDocumentEdit edit(FEditor.Document());
    // Taken before the layer is added, to place the new one relative to it.
    const int active = activeIndex();
    const int added = edit.addLayer(TShapeList::kNoLayer, QString(), true);
    if (added == TShapeList::kNoLayer)
        return;
    // The new layer stands at the end and belongs just below the active one. With four layers and
    // index 1 active, the count is now 5 and the layer moves from 4 to 2. With index 3 active it
    // is already in place, and without an active layer it stays at the end.
    if (active >= 0 && active < layerCount() - 2)
        edit.moveLayer(layerCount() - 1, active + 1);
    recordLayerChange(edit);
    layersChanged();
}

void TLayerCommands::actLayer_DeleteLayerExecute()
{
    // The last layer is never deleted here, whatever the action's enabled test said.
    if (layerCount() < 2)
        return;
    const TShapeList& drawing = FEditor.Document().PathList();
    const int layerId = FEditor.Layers().ActiveLayer();
    const int index = activeIndex();
    if (index < 0)
        return;
    // An empty layer goes without a question. Any answer but Yes leaves before the listener is
    // told and before anything is edited.
    if (countShapesOnLayer(drawing, layerId) > 0) {
        const TMsgDlgBtn answer = FEditor.Host().messageDlg(
            FEditor.translate(QStringLiteral("confirmDeleteLayer"),
                              QStringLiteral("Deleting this layer will also delete all the shapes "
                                             "on the layer. Are you sure you want to delete this "
                                             "layer?")),
            TMsgDlgType::Confirmation, TMsgDlgBtn::Yes | TMsgDlgBtn::No);
        if (answer != TMsgDlgBtn::Yes)
            return;
    }
    // What edits a shape of the layer ends before the shape goes.
    FEditor.Layers().notifyBeforeLayerDelete();
    TDocumentEdit edit(FEditor.Document());
    for (const int id :
         shapeIdsWhere(drawing, [layerId](const TKV_Path& s) { return s.LayerID() == layerId; }))
        edit.remove(id);
    // Its shapes are gone by now, and from here layerCount() is one less. Of three layers,
    // deleting index 1 leaves the former third at 1; deleting index 2 finds only two left and
    // falls back to index 1.
    edit.deleteLayer(layerId);
    edit.restyled();
    // The layer that moved up into its place becomes active, or the one before the last.
    activateLayer(layerAt(index < layerCount() ? index : index - 1));
    // Committed last, when the active layer is again one that exists in the drawing.
    edit.commit();
}

void TLayerCommands::actLayer_ChangeNameExecute()
{
    const TShapeList& drawing = FEditor.Document().PathList();
    const int layerId = FEditor.Layers().ActiveLayer();
    const QString oldName = drawing.LayerName(layerId);
    QString name = oldName;
    const bool confirmed = FEditor.Host().inputQuery(
        FEditor.translate(QStringLiteral("CaptionLayerChangeName"),
                          QStringLiteral("Change Layer Name")),
        FEditor.translate(QStringLiteral("QLayerChangeName"), QStringLiteral("New layer name:")),
        name);
    // Cancel, an empty name or the same name change nothing and record nothing.
    TDocumentEdit edit(FEditor.Document());
    // setLayerName stands last in the condition, so it is tried only for a confirmed, new name,
    // and a false result from it also skips the undo step.
    if (confirmed && !name.isEmpty() && name != oldName && edit.setLayerName(layerId, name))
        recordLayerChange(edit);
    // Runs after a cancel too, so the panel shows the name the drawing really has.
    FEditor.Layers().updateLayerList();
}

void TLayerCommands::actLayer_MoveUpExecute()
{
    if (!canMoveUp())
        return;
    const int index = activeIndex();
    TDocumentEdit edit(FEditor.Document());
    // Up means towards index 0. The active layer is remembered by id, not by position, so it stays
    // active after the move.
    edit.moveLayer(index, index - 1);
    recordLayerChange(edit);
    layersChanged();
}

void TLayerCommands::actLayer_MoveDownExecute()
{
    if (!canMoveDown())
        return;
    const int index = activeIndex();
    TDocumentEdit edit(FEditor.Document());
    edit.moveLayer(index, index + 1);
    recordLayerChange(edit);
    layersChanged();
}

void TLayerCommands::actLayer_ToggleIndependentLayerExecute()
{
    const TShapeList& drawing = FEditor.Document().PathList();
    const int layerId = FEditor.Layers().ActiveLayer();
    // The edit is a temporary that ends with this condition, before the recalculation below starts
    // its own work on the document. If the flag was not changed, nothing needs to be recalculated.
    if (!TDocumentEdit(FEditor.Document())
             .setIsIndependentLayer(layerId, !drawing.IsIndependentLayer(layerId)))
        return;
    FEditor.Layers().updateLayerList();
    // Which shapes may meet changed: every intersection is found again, in one undo step.
    recalcIntersectionsCommand(FEditor);
}

void TLayerCommands::actLayer_HideOtherLayersExecute()
{
    const TShapeList& drawing = FEditor.Document().PathList();
    const int active = FEditor.Layers().ActiveLayer();
    TDocumentEdit edit(FEditor.Document());
    // The active layer is set visible as well, so it appears even if it was hidden before.
    for (const int id : layerIdsOf(drawing))
        edit.setLayerVisible(id, id == active);
    layersChanged();
}

void TLayerCommands::actLayer_ShowAllLayersExecute()
{
    const TShapeList& drawing = FEditor.Document().PathList();
    TDocumentEdit edit(FEditor.Document());
    for (const int id : layerIdsOf(drawing))
        edit.setLayerVisible(id, true);
    layersChanged();
}

void TLayerCommands::actLayer_IgnoreLayerExecute()
{
    FEditor.Layers().setIgnoreLayer(!FEditor.Layers().IgnoreLayer());
    FEditor.repaintCanvas();
}

void TLayerCommands::actLayer_HighlightShapesOnCurrentLayerExecute()
{
    // A reference to the control's own flag, so the toggle below changes the control itself; true
    // means no highlight. The host must then refresh the controls to show the new state.
    bool& noHighlight = FEditor.Controls().chkHighlightActiveLayer;
    noHighlight = !noHighlight;
    FEditor.Host().refreshControls();
    FEditor.repaintCanvas();
}

void TLayerCommands::actLayer_MergeIntoBelowExecute()
{
    // The enabled test asks the same, but the check is needed here too: without a layer below,
    // layerAt would give -1 and that id would be passed on to be deleted.
    if (!hasLayerBelow())
        return;
    const TShapeList& drawing = FEditor.Document().PathList();
    const int active = FEditor.Layers().ActiveLayer();
    const int below = layerAt(activeIndex() + 1);
    TDocumentEdit edit(FEditor.Document());
    // The shapes of the lower layer come up to the active one, not the other way round. The active
    // layer thus survives, and neither it nor the selection has to change.
    for (const int id :
         shapeIdsWhere(drawing, [below](const TKV_Path& s) { return s.LayerID() == below; })) {
        if (TKV_Path* shape = edit.change(id))
            shape->setLayerID(active);
    }
    // Only after its shapes have been given to the active layer, so that none is left naming a
    // deleted layer.
    edit.deleteLayer(below);
    edit.restyled();
    edit.commit();
    layersChanged();
}

// Gathers the shapes on the top layer, whichever layer is active, and deletes the others.
void TLayerCommands::actLayer_FlattenAllLayersExecute()
{
    const TShapeList& drawing = FEditor.Document().PathList();
    const int first = layerAt(0);
    if (first < 0 || layerCount() < 2)
        return;
    TDocumentEdit edit(FEditor.Document());
    for (const int id :
         shapeIdsWhere(drawing, [first](const TKV_Path& s) { return s.LayerID() != first; })) {
        if (TKV_Path* shape = edit.change(id))
            shape->setLayerID(first);
    }
    // Deletes from the end, so index 0 stays in place: four layers go in the order 3, 2, 1. The
    // count is read again each time, since every deletion shortens the list.
    while (layerCount() > 1)
        edit.deleteLayer(layerAt(layerCount() - 1));
    edit.restyled();
    // The selection is cleared only when the active layer has to change; if the top layer was
    // active already, it is kept.
    if (FEditor.Layers().ActiveLayer() != first)
        activateLayer(first);
    edit.commit();
    layersChanged();
}

void TLayerCommands::actLayer_MoveSelectedShapesToTheLayerBelowExecute()
{
    if (!hasLayerBelow())
        return;
    const int below = layerAt(activeIndex() + 1);
    moveSelectedShapesToLayer(FEditor, below);
    // After the move, because activating clears the selection that the move works on. The user
    // goes on working on the layer that received the shapes.
    activateLayer(below);
}

void TLayerCommands::actLayer_DuplicateSelectedShapesOnBelowLayerExecute()
{
    if (!hasLayerBelow())
        return;
    const int below = layerAt(activeIndex() + 1);
    // As with moving, the selection is still needed here and is cleared only by the activation
    // that follows.
    duplicateSelectedShapesOnLayer(FEditor, below);
    activateLayer(below);
}

// Only switches the mode on. The shapes move when the user chooses another row, in lbLayersChange,
// and Esc ends the mode without a move.
void TLayerCommands::actLayer_MoveToAnotherLayerExecute()
{
    FEditor.Layers().setLayerMoveMode(true);
    FEditor.repaintCanvas();
}

void TLayerCommands::actLayer_ActivateLayerOfSelectedShapeExecute()
{
    const TPointF mouse = FEditor.Mouse().LastMousePos();
    // Looked up afresh, since the mouse may have moved after the enabled test; with no such shape
    // nothing happens.
    if (const TKV_Path* shape = FEditor.Snapping().findShapeOnOtherLayerAt(mouse.x, mouse.y))
        activateLayer(shape->LayerID());
}
