#pragma once

#include "editor/mandala/MandalaControls.h"
#include "editor/settings/SettingsControls.h"

#include <QString>

// The drawing tools' controls of the side panel: the line, rectangle, ellipse and arc pages.
struct TDrawingToolControls {
    // Line: one of the three angle modes; the angle of "Relative:" in degrees; a fixed length.
    bool rbLineAngleNone = true;
    bool rbLineRelativeAngle = false;
    bool rbLineHorizontal = false;
    double nbLineAngle = 45;
    bool chkLineLength = false;
    double nbLineLength = 10;
    // Rectangle: fixed sizes, always towards +x and +y from the first corner.
    bool chkRectWidth = false;
    double nbRectWidth = 30;
    bool chkRectHeight = false;
    double nbRectHeight = 30;
    // Circle and ellipse: a fixed diameter, and with it a height of its own.
    bool chkEllipseXlen = false;
    double nbEllipseXlen = 10;
    bool chkEllipseYlen = false;
    double nbEllipseYlen = 10;
    // Arc: one of the three modes: by radius, by the semicircle ratio (percent), by three points
    // (checked at start).
    bool rbArc_R = false;
    double nbRforArc = 20;
    bool rbArc_HalfMoonRatio = false;
    double nbArc_HalfMoonRatio = 100;
    bool rbArc_3_points = false;
    // Centre line: the length of each line, the number of equal parts, lines at both clicked
    // points too.
    double nbCenterLineLength = 40;
    double nbNumDividingCenter = 2;
    bool chkDrawEdges = false;
    // Marking: the distance of a mark from its origin, the length of a mark, a mark at the origin
    // too, each mark the origin of the next.
    double nbMarkingDistance = 3;
    double nbMarkLen = 3;
    bool chkDrawFirstPos = false;
    bool chkContinuousDistanceMarking = false;
};

// The Text tab: the box the text is typed into (and with it the Cancel button, enabled while a
// text is edited), and the layout of the text beside the font and size of TSettingsControls.
struct TTextControls {
    QString edText;
    bool edTextEnabled = false;
    double nbTextRotation = 0;
    double nbTextTracking = 1.0;
    double nbTextRadius = 0;
};

// The values of the main window's controls that the editor's logic reads or sets, named after
// the controls. The widgets write into it and are refreshed from it (IEditorHost::refreshControls).
// The controls the settings file keeps come from TSettingsControls.
struct TEditorControls : TSettingsControls, TDrawingToolControls, TTextControls, TMandalaControls {
    // The page shown in the side panel's top tabs (the pressed tool's).
    QString tabConTop = QStringLiteral("tabTop_Home");
    // The right-hand tabs (the pricking irons) are shown.
    bool tabRightVisible = false;
    bool btnRecalcIntersectionsVisible = true;
    // Tracing images are painted while checked ("Opacity:").
    bool chkOpacity = true;
    // "No layer highlight": shapes of other layers are not dimmed.
    bool chkHighlightActiveLayer = false;
    // Which stitches of each seam the stitch pattern shows: "Even" and "Odd".
    bool chkShowEvenStitches = true;
    bool chkShowOddStitches = true;
    bool sbMandalaVisible = false;
    // The side bar (palette, layers and the right-hand panel) and the thin callout at the
    // canvas's right edge that stands for it while it is hidden.
    bool pnlRightVisible = true;
    bool CalloutPanel1Visible = false;
    // The notice panels over the canvas.
    bool pnlTutorialVisible = false;
    bool pnlOpenDemoAtStartupVisible = false;
};
