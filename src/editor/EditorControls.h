#pragma once

#include "editor/settings/SettingsControls.h"

#include <QString>

// The values of the main window's controls that the editor's logic reads or sets, named after
// the controls. The widgets write into it and are refreshed from it (IEditorHost::refreshControls).
// The controls the settings file keeps come from TSettingsControls.
struct TEditorControls : TSettingsControls {
    // The page shown in the side panel's top tabs (the pressed tool's).
    QString tabConTop = QStringLiteral("tabTop_Home");
    bool btnRecalcIntersectionsVisible = true;
    // Arc tool: by three points (checked) or by centre.
    bool rbArc_3_points = false;
    // Tracing images are painted while checked ("Opacity:").
    bool chkOpacity = true;
    // "No layer highlight": shapes of other layers are not dimmed.
    bool chkHighlightActiveLayer = false;
    bool sbMandalaVisible = false;
    // The side bar (palette, layers and the right-hand panel) and the thin callout at the
    // canvas's right edge that stands for it while it is hidden.
    bool pnlRightVisible = true;
    bool CalloutPanel1Visible = false;
    // The notice panels over the canvas.
    bool pnlTutorialVisible = false;
    bool pnlOpenDemoAtStartupVisible = false;
};
