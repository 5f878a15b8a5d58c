#include "editor/selection/ClickDeselect.h"

#include "editor/Editor.h"
#include "editor/EditorHost.h"

bool deselectAllShapes(TShapeList& drawing)
{
    bool changed = false;
    for (const auto& shape : drawing.shapes()) {
        shape->setIsManuallyClicked(false);
        if (shape->Selected()) {
            shape->SetSelected(false);
            shape->clearTempParams();
            changed = true;
        }
    }
    return changed;
}

void addClickDeselect(TEditor& editor)
{
    editor.Mouse().addClickHandler(clickrank::Deselect, [&editor](const TCanvasClick& click) {
        if (click.Button != TMouseButton::Left ||
            click.Shift.testAnyFlags(TShiftStateFlag::Shift | TShiftStateFlag::Ctrl) ||
            editor.Options().FIncrementalSelectionMode)
            return false;
        if (deselectAllShapes(editor.PathList())) {
            editor.repaintCanvas();
            editor.Host().updateActionStates();
        }
        // The release goes on to the tool or the click selection.
        return false;
    });
}
