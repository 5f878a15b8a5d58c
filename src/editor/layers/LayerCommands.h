#pragma once

class TDocumentEdit;
class TEditor;

// The layer commands of the Layer menu and the layer panel, and the panel's events. Layers are
// named by their position in the drawing's layer order (the panel's rows). Commands that change
// the layer tables or the shapes take one undo step; showing and hiding layers in one go, the
// modes and the highlight take none. Stateless: the state lives in the drawing and TLayerModes.
class TLayerCommands {
  public:
    explicit TLayerCommands(TEditor& editor) : FEditor(editor) {}

    // ---- the panel's events ----
    // The user chose a row: its layer becomes active (the selection is cleared); in the layer-move
    // mode the selected shapes go to it first and the mode ends.
    void lbLayersChange(int index);
    // The user ticked or cleared a row's check box: that layer is shown or hidden, an undo step.
    // The active layer stays.
    void lbLayersChangeCheck(int index, bool checked);
    // With every layer visible nothing changes; otherwise the double-clicked layer alone is shown.
    void lbLayersDblClick(int index);
    // "No layer highlight" changed.
    void chkHighlightActiveLayerClick();

    // ---- the actions ----
    void actLayer_AddNewLayerExecute();
    void actLayer_DeleteLayerExecute();
    void actLayer_ChangeNameExecute();
    void actLayer_MoveUpExecute();
    void actLayer_MoveDownExecute();
    void actLayer_ToggleIndependentLayerExecute();
    void actLayer_HideOtherLayersExecute();
    void actLayer_ShowAllLayersExecute();
    void actLayer_IgnoreLayerExecute();
    void actLayer_HighlightShapesOnCurrentLayerExecute();
    void actLayer_MergeIntoBelowExecute();
    void actLayer_FlattenAllLayersExecute();
    void actLayer_MoveSelectedShapesToTheLayerBelowExecute();
    void actLayer_DuplicateSelectedShapesOnBelowLayerExecute();
    void actLayer_MoveToAnotherLayerExecute();
    void actLayer_ActivateLayerOfSelectedShapeExecute();

    // ---- what enables them ----
    // The position of the active layer; -1 when it is not in the drawing.
    int activeIndex() const;
    int layerCount() const;
    bool hasLayerBelow() const;
    bool canMoveUp() const { return activeIndex() > 0 && layerCount() > 1; }
    bool canMoveDown() const { return hasLayerBelow() && layerCount() > 1; }
    bool hasSeveralLayers() const { return layerCount() > 1; }
    // Shapes are selected and the active layer has one below.
    bool canSendSelectionBelow() const;
    // A shape of another layer lies under the last mouse position.
    bool hasShapeOfOtherLayerUnderMouse() const;

  private:
    // Makes the layer active: the selection is cleared, the panel and the canvas follow.
    void activateLayer(int layerId);
    // The layer id of the row, or -1 outside the list.
    int layerAt(int index) const;
    // An undo step for a change of the layer tables alone.
    void recordLayerChange(TDocumentEdit& edit);
    void layersChanged();

    TEditor& FEditor;
};
