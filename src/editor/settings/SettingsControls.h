#pragma once

#include <QStringList>

// The main-window controls whose values the settings file stores or sets. Number boxes hold
// their value, combo boxes their items and selected index (-1: none selected).
struct TSettingsControls {
    // Default pricking mode of the stitching panel; one of the two is checked.
    bool rbFixedPitch = false;
    bool rbAutoPitchAdjust = true;
    // Dimension lines: line type (index into the palette, "Line Type #8"), gap, text size and
    // decimals.
    int cmbDim_Pallet = 7;
    double nbDim_Gap = 0.5;
    double nbDMS_FontSize = 2.0;
    double nbDMS_Precision = 1.0;
    // Text shapes: the fonts offered and the one selected, and the size.
    QStringList cmbFontNames;
    int cmbFontNamesIndex = -1;
    double nbFontSize = 10.0;
    bool chkShowStitchPattern = false;
    // The right-hand panels follow this check box: shown when checked.
    bool chkPinSideBar = true;
    bool chkOpenDemoAtStartup = true;
};
