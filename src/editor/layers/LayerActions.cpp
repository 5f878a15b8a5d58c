/*
 * Describes the layer actions in one table and registers them with the editor. connectLayers turns
 * each table row into a TEditorAction whose callbacks build a short-lived TLayerCommands and call
 * the row's method on it. The menus are then filled from groups of action names, so a name must be
 * spelled the same in the table and in the groups. Last comes the Esc step for the layer-move
 * mode.
 */
#include "editor/layers/LayerActions.h"

#include "editor/Editor.h"
#include "editor/keys/KeyRules.h"
#include "editor/layers/LayerCommands.h"
#include "editor/layers/LayerModes.h"

#include <functional>

namespace {

using TCommand = void (TLayerCommands::*)();
using TTest = bool (TLayerCommands::*)() const;

// One action as plain constant data. The commands are member function pointers, so that the table
// needs no editor; connectLayers supplies the object when the action runs.
struct TLayerActionRow {
    const char* name;
    const char* caption;
    const char* shortcut;
    TCommand execute;
    TTest enabled; // null: whenever a document is open
};

// In the order of the Layer menu. Delete comes before Duplicate on the layer below, so that it
// keeps the Ctrl+Alt+D they share; Hide other layers leaves Ctrl+Alt+H to the alignment that was
// registered before it. Both stay in the menus.
// clang-format off
const TLayerActionRow kLayerActions[] = {
    {"actLayer_AddNewLayer", "Add a new layer", "Ctrl+Alt+N",
     &TLayerCommands::actLayer_AddNewLayerExecute, nullptr},
    {"actLayer_DeleteLayer", "Delete layer", "Ctrl+Alt+D",
     &TLayerCommands::actLayer_DeleteLayerExecute, &TLayerCommands::hasSeveralLayers},
    {"actLayer_ChangeName", "Change layer name", "Ctrl+Alt+C",
     &TLayerCommands::actLayer_ChangeNameExecute, nullptr},
    {"actLayer_MoveUp", "Move layer one up", "Ctrl+Alt+U",
     &TLayerCommands::actLayer_MoveUpExecute, &TLayerCommands::canMoveUp},
    {"actLayer_MoveDown", "Move layer one down", "Ctrl+Alt+J",
     &TLayerCommands::actLayer_MoveDownExecute, &TLayerCommands::canMoveDown},
    {"actLayer_ToggleIndependentLayer", "Set or Unset as Independent Layer", "",
     &TLayerCommands::actLayer_ToggleIndependentLayerExecute, nullptr},
    {"actLayer_HideOtherLayers", "Hide other layers", "Ctrl+Alt+H",
     &TLayerCommands::actLayer_HideOtherLayersExecute, &TLayerCommands::hasSeveralLayers},
    {"actLayer_ShowAllLayers", "Show all layers", "Ctrl+Alt+A",
     &TLayerCommands::actLayer_ShowAllLayersExecute, &TLayerCommands::hasSeveralLayers},
    {"actLayer_IgnoreLayer", "Toggle \"Ignore Laser\" mode", "Ctrl+Alt+I",
     &TLayerCommands::actLayer_IgnoreLayerExecute, nullptr},
    {"actLayer_HighlightShapesOnCurrentLayer", "Toggle Highlighting the shapes on the active layer",
     "Ctrl+Alt+E", &TLayerCommands::actLayer_HighlightShapesOnCurrentLayerExecute, nullptr},
    {"actLayer_MergeIntoBelow", "Merge with below layer", "Ctrl+Alt+M",
     &TLayerCommands::actLayer_MergeIntoBelowExecute, &TLayerCommands::canMoveDown},
    {"actLayer_FlattenAllLayers", "Flatten all layers", "Ctrl+Alt+F",
     &TLayerCommands::actLayer_FlattenAllLayersExecute, &TLayerCommands::hasSeveralLayers},
    {"actLayer_MoveSelectedShapesToTheLayerBelow", "Move the selected shapes to the layer below",
     "Ctrl+Alt+Y", &TLayerCommands::actLayer_MoveSelectedShapesToTheLayerBelowExecute,
     &TLayerCommands::canSendSelectionBelow},
    {"actLayer_DuplicateSelectedShapesOnBelowLayer",
     "Duplicate the selected shapes on the layer below", "Ctrl+Alt+D",
     &TLayerCommands::actLayer_DuplicateSelectedShapesOnBelowLayerExecute,
     &TLayerCommands::canSendSelectionBelow},
    {"actLayer_MoveToAnotherLayer", "Move selected shapes to another layer", "Ctrl+Alt+Q",
     &TLayerCommands::actLayer_MoveToAnotherLayerExecute, nullptr},
    {"actLayer_ActivateLayerOfSelectedShape",
     "Activate the layer of the shape under the mouse cursor", "",
     &TLayerCommands::actLayer_ActivateLayerOfSelectedShapeExecute,
     &TLayerCommands::hasShapeOfOtherLayerUnderMouse},
};
// clang-format on

const char* const kMenuGroups[][4] = {
    {"actLayer_AddNewLayer", "actLayer_DeleteLayer"},
    {"actLayer_ChangeName", "actLayer_MoveUp", "actLayer_MoveDown",
     "actLayer_ToggleIndependentLayer"},
    {"actLayer_HideOtherLayers", "actLayer_ShowAllLayers", "actLayer_IgnoreLayer",
     "actLayer_HighlightShapesOnCurrentLayer"},
    {"actLayer_MergeIntoBelow", "actLayer_FlattenAllLayers"},
    {"actLayer_MoveSelectedShapesToTheLayerBelow", "actLayer_DuplicateSelectedShapesOnBelowLayer",
     "actLayer_MoveToAnotherLayer"},
};

// Fills the Layer menu and the popup from the same groups in one pass, so that the two keep the
// same order. Only the last action is added to the Layer menu alone.
void addMenuRows(TMenuRegistry& menus)
{
    const QString layerMenu = QStringLiteral("miLayer");
    const QString popup = QStringLiteral("pmLayers");
    menus.addMenu(layerMenu, QStringLiteral("&Layer"));
    menus.addMenu(popup, QString(), TMenuKind::Popup);
    bool first = true;
    for (const auto& group : kMenuGroups) {
        for (const QString& menu : {layerMenu, popup}) {
            // An empty row goes in front of a group, except the first, so neither menu begins with
            // one.
            if (!first)
                menus.addRow(menu, QString());
            for (const char* name : group) {
                // The inner arrays have four places, and shorter groups are filled up with null
                // pointers: the first group has two names and two nulls. Without this test those
                // nulls would be added as rows.
                if (name)
                    menus.addRow(menu, QString::fromLatin1(name));
            }
        }
        // Cleared only after both menus have received the first group. Clearing it inside the menu
        // loop would put an empty row at the top of the popup.
        first = false;
    }
    menus.addRow(layerMenu, QString());
    // Kept out of kMenuGroups because it depends on the shape under the mouse cursor on the canvas
    // and must not appear in the layer panel's popup.
    menus.addRow(layerMenu, QStringLiteral("actLayer_ActivateLayerOfSelectedShape"));
}

} // namespace

void connectLayers(TEditor& editor)
{
    // The order of the table is also the order of registration, which decides who keeps a shared
    // shortcut; reordering rows can move Ctrl+Alt+D to the other command.
    for (const TLayerActionRow& row : kLayerActions) {
        TEditorAction action;
        action.name = QString::fromLatin1(row.name);
        action.caption = QString::fromLatin1(row.caption);
        action.shortcut = QString::fromLatin1(row.shortcut);
        // The editor is captured by reference and must outlive its actions; the method pointer is
        // copied. A new TLayerCommands for each call is enough, since it holds nothing but the
        // editor reference.
        action.execute = [&editor, command = row.execute] { (TLayerCommands(editor).*command)(); };
        // Every command works on the open document.
        action.enabled = [&editor, test = row.enabled] {
            // The order matters: the row's test reads the document, so it is reached only when
            // IsCreated() is true. A null test leaves the action enabled for the whole time a
            // document is open.
            return editor.IsCreated() && (!test || (TLayerCommands(editor).*test)());
        };
        editor.Actions().add(std::move(action));
    }
    addMenuRows(editor.Menus());
    // Esc ends the layer-move mode.
    editor.Keys().addGeneralEscapeStep([&editor] {
        // Outside the mode this step does nothing, not even a repaint.
        if (!editor.Layers().IsLayerMoveMode())
            return;
        editor.Layers().setLayerMoveMode(false);
        // The mode has a banner over the canvas, which must go when the mode ends.
        editor.repaintCanvas();
    });
}
