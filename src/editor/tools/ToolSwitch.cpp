/*
 * Carries the pressed tool's name, traits and tab page over into the editor's shared state. The
 * panel values are written before refreshControls(), so that the host refreshes with those of the
 * new tool.
 */
#include "editor/tools/ToolSwitch.h"

#include "editor/Editor.h"
#include "editor/EditorControls.h"
#include "editor/EditorHost.h"
#include "editor/snapping/SnapState.h"
#include "editor/text/TextEditing.h"
#include "editor/view/DisplayToggles.h"

void applyToolSwitch(TEditor& editor, const ITool& pressed)
{
    editor.Text().toolSwitched(pressed.name());
    editor.Snap().clearSnapPoints();
    editor.Display().setShow_intersections(pressed.traits().ShowsIntersections);
    editor.Controls().tabConTop = pressed.topTab();
    editor.Controls().tabRightVisible = pressed.traits().ShowsRightTabs;
    editor.Host().refreshControls();
    editor.Host().updateActionStates();
    editor.repaintCanvas();
}
