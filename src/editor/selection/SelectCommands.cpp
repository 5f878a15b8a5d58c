/*
 * Sets or clears the selected flags of shapes for Select All, Deselect All and a dragged
 * rectangle. The flags are set through marks of a document edit that is not committed here. Both
 * selecting commands go by the active layer, layer visibility and line type, then have the host
 * refresh its action states and repaint.
 */
#include "editor/selection/SelectCommands.h"

#include "editor/Editor.h"
#include "editor/EditorHost.h"
#include "editor/document/Document.h"
#include "editor/document/DocumentEdit.h"
#include "editor/layers/LayerModes.h"
#include "editor/pallets/Pallets.h"
#include "editor/selection/Selection.h"
#include "editor/selection/SelectionQueries.h"
#include "editor/view/ViewTransform.h"

void actSelectAllExecute(TEditor& editor)
{
    const TShapeList& drawing = editor.PathList();
    const int layer = editor.Layers().ActiveLayer();
    // With the active layer hidden the flags stay as they are; the action states and the canvas
    // are still refreshed.
    if (drawing.layerVisible(layer)) {
        TDocumentEdit marks(editor.Document());
        // Adds to the selection: shapes selected on other layers keep their flags.
        for (const TKV_Path* shape : drawing.shapes())
            if (shape->LayerID() == layer && !isOfHiddenLineType(editor.PalletList(), *shape))
                marks.mark(shape->ID())->SetSelected(true);
    }
    editor.Host().updateActionStates();
    editor.repaintCanvas();
}

void actDeselectAllExecute(TEditor& editor)
{
    editor.Selection().deselectAll();
    editor.Tools().pressed().cancel();
    editor.repaintCanvas();
}

void selectInRange(TEditor& editor, const TPointF& p1, const TPointF& p2, TShiftState shift)
{
    // The old selection goes before the search, so without Ctrl a rectangle that holds no shape
    // leaves nothing selected.
    if (!shift.testFlag(TShiftStateFlag::Ctrl))
        editor.Selection().deselectAll();
    const TPointF a = editor.View().screenToReal(p1, false);
    const TPointF b = editor.View().screenToReal(p2, false);
    const bool holesOnly = shift.testFlag(TShiftStateFlag::Shift);
    const bool allLayers = shift.testFlag(TShiftStateFlag::Alt);
    const int activeLayer = editor.Layers().ActiveLayer();
    const TShapeList& drawing = editor.PathList();
    TDocumentEdit marks(editor.Document());
    for (const TKV_Path* owned : drawing.shapes()) {
        const TKV_Path& shape = *owned;
        // Alt lifts the active-layer test but not the visibility test; Shift and Alt together take
        // the holes of every visible layer.
        if ((holesOnly && !shape.is(TShapeKind::Hole)) ||
            (!allLayers && shape.LayerID() != activeLayer) ||
            !drawing.layerVisible(shape.LayerID()) || !shape.inRange(a, b, false))
            continue;
        if (isOfHiddenLineType(editor.PalletList(), shape) && shape.CatalogGUID().isNull())
            continue;
        marks.mark(shape.ID())->SetSelected(true);
    }
    editor.Host().updateActionStates();
    editor.repaintCanvas();
}
