/*
 * Sets which panels are visible in the control values and has the host show them, swapping the
 * side bar and its callout so that showing one hides the other.
 */
#include "editor/view/PanelVisibility.h"

#include "editor/Editor.h"
#include "editor/EditorControls.h"
#include "editor/EditorHost.h"

void TPanelVisibility::sbCloseTutorialPanelClick()
{
    FEditor.Controls().pnlTutorialVisible = false;
    FEditor.Host().refreshControls();
}

void TPanelVisibility::sbCloseDemoPanelClick()
{
    FEditor.Controls().pnlOpenDemoAtStartupVisible = false;
    FEditor.Host().refreshControls();
}

// Opens the side bar from the callout; if it is not pinned, the next mouse move over the canvas
// closes it again.
void TPanelVisibility::CalloutPanel1MouseEnter()
{
    TEditorControls& controls = FEditor.Controls();
    if (controls.pnlRightVisible)
        return;
    controls.CalloutPanel1Visible = false;
    controls.pnlRightVisible = true;
    FEditor.Host().refreshControls();
}

void TPanelVisibility::updateSideBarOnCanvasMouseMove()
{
    TEditorControls& controls = FEditor.Controls();
    // Pinned with a hidden bar opens it, unpinned without the callout closes it; otherwise nothing
    // is refreshed, which spares the host a refresh at every mouse move.
    if (controls.chkPinSideBar && !controls.pnlRightVisible) {
        controls.CalloutPanel1Visible = false;
        controls.pnlRightVisible = true;
    } else if (!controls.chkPinSideBar && !controls.CalloutPanel1Visible) {
        controls.pnlRightVisible = false;
        controls.CalloutPanel1Visible = true;
    } else {
        return;
    }
    FEditor.Host().refreshControls();
}
