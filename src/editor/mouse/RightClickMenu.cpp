/*
 * Sets up the popup menu of the selected shapes and the commands for the one shape that was
 * right-clicked. The click handler stores that shape's ID in the selection before the menu opens,
 * and the commands look it up again through rightClickedShape whenever their enabled state is
 * asked for. Storing an ID instead of a pointer means a shape deleted in between is simply not
 * found.
 */
#include "editor/mouse/RightClickMenu.h"

#include "editor/Editor.h"
#include "editor/EditorHost.h"
#include "editor/document/Document.h"
#include "editor/mouse/MouseDispatcher.h"
#include "editor/selection/Selection.h"
#include "editor/snapping/Snapping.h"

#include <algorithm>

namespace {

const QString kMenuName = QStringLiteral("pmForSelectedItems");

bool anySelectedBesidesDots(const TShapeList& drawing)
{
    const auto& shapes = drawing.shapes();
    return std::any_of(shapes.begin(), shapes.end(), [](const auto& shape) {
        return shape->Selected() && !shape->is(TShapeKind::Dot);
    });
}

// The commands that act on the right-clicked shape alone, enabled by its kind. Their subsystems
// give them their handlers.
void addRightClickedShapeActions(TEditor& editor)
{
    const struct {
        const char* name;
        const char* caption;
        TShapeKind kind;
    } rows[] = {
        {"actMakeSelectedLineHorizontal", "Make the specified line horizontal", TShapeKind::Line},
        {"actMakeSelectedLineVertical", "Make the specified line vertical", TShapeKind::Line},
        {"actDrawGoldenSpiral", "Draw golden spiral", TShapeKind::Arc},
    };
    for (const auto& row : rows) {
        TEditorAction action;
        action.name = QString::fromLatin1(row.name);
        action.caption = QString::fromLatin1(row.caption);
        // The kind is copied because the rows are gone once this function returns; the editor is
        // held by reference and must outlive its actions.
        action.enabled = [&editor, kind = row.kind] {
            const TKV_Path* shape = rightClickedShape(editor);
            return shape && shape->is(kind);
        };
        editor.Actions().add(std::move(action));
    }
}

} // namespace

const TKV_Path* rightClickedShape(const TEditor& editor)
{
    const int id = editor.Selection().LastRightClickItem();
    // A negative ID means no shape, and the document is not touched until the editor is created.
    return id < 0 || !editor.IsCreated() ? nullptr : editor.Document().PathList().findShapeByID(id);
}

void addRightClickMenu(TEditor& editor)
{
    addRightClickedShapeActions(editor);
    editor.Menus().addMenu(kMenuName, QString(), TMenuKind::Popup);
    editor.Menus().addRow(kMenuName, QStringLiteral("actShowHideScale"));
    editor.Mouse().addClickHandler(clickrank::Selection, [&editor](const TCanvasClick& click) {
        if (click.Button != TMouseButton::Right || !click.IsClick)
            return false;
        const TKV_Path* onOtherLayer =
            editor.Snapping().findShapeOnOtherLayerAt(click.Pos.x, click.Pos.y);
        if (onOtherLayer)
            editor.Host().updateActionStates();
        if (onOtherLayer || anySelectedBesidesDots(editor.PathList())) {
            const TKV_Path* target =
                editor.Snapping().findSelectedShapeAt(click.Pos.x, click.Pos.y);
            // Writing -1 when no selected shape is hit clears the target of an earlier right
            // click, which the commands would otherwise still act on.
            editor.Selection().setLastRightClickItem(target ? target->ID() : -1);
            editor.Host().popupMenu(kMenuName, click.Pos);
        }
        // The click is used up even when no menu opens, so handlers ranked after this one don't
        // see it.
        return true;
    });
}
