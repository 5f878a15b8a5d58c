/*
 * Registers a click handler that may clear the selection on a left release and returns false in
 * either case, so the click goes on to later handlers.
 */
#include "editor/selection/ClickDeselect.h"

#include "editor/Editor.h"
#include "editor/EditorHost.h"
#include "editor/mouse/MouseDispatcher.h"
#include "editor/selection/Selection.h"
#include "editor/settings/KV_Options.h"

void addClickDeselect(TEditor& editor)
{
    editor.Mouse().addClickHandler(clickrank::Deselect, [&editor](const TCanvasClick& click) {
        // A pressed tool can also keep the selection, through its KeepsSelectionOnClick trait.
        if (click.Button != TMouseButton::Left ||
            click.Shift.testAnyFlags(TShiftStateFlag::Shift | TShiftStateFlag::Ctrl) ||
            editor.Options().FIncrementalSelectionMode ||
            editor.Tools().pressed().traits().KeepsSelectionOnClick)
            return false;
        if (editor.Selection().deselectAll())
            editor.repaintCanvas();
        // The release goes on to the tool or the click selection.
        return false;
    });
}
