#pragma once

#include "platform/AlphaColor.h"
#include "platform/PointF.h"

#include <QString>

// The program's settings with their defaults. Made once at start, read from and written to the
// settings file (SettingsFile.h); several commands change them during a run.
struct TKV_Options {
    bool FIsFixedPitchDefault = false;      // automatic pricking starts in fixed-pitch mode
    bool FUseAutoSave = false;              // autosave writes into the project's own file
    bool FForceFitLastPrick = true;         // automatic pitch puts the last hole on the route's end
    bool FIncrementalSelectionMode = false; // clicks add to the selection without Ctrl
    bool FMentoriWithoutCtrl = true;        // the corner tool picks several lines without Ctrl
    float FSVGDotRadius = 0.5f;             // mm, holes exported as dots
    TPointF FPrintCalibration{100.0f, 100.0f}; // measured mm of the printed 100 mm scale, x and y
    float FBoxStitchDistance = 100.0f;         // mm, search distance for box-stitch pairing lines
    bool FSVG_with_templates = false;
    bool FSVG_with_text_shapes = false;
    bool FSVG_as_dots = true;
    QString FLangID;                              // stored language code
    float FAutoPitchStopGap = 0.1f;               // mm, automatic pitch stops searching at this gap
    int FAutoPitchSteps = 50;                     // automatic pitch: number of trials
    float FAutoPitchPrecision = 0.001f;           // mm, automatic pitch: search step
    QString FLastVersion;                         // program version of the last run, from the file
    QString FLastLicenseVer;                      // version of the licence terms last accepted
    TAlphaColor FStitchColor = alphacolor::White; // thread of the stitch pattern
    float FStitchThickness = 3.0f;
    bool FShowStitchPattern = false;
    float FStitchOpacity = 1.0f;
    bool FReverseMouseWheelZoomDirection = false;
    bool FReverseCursorKeyGridAreaMove = true;
    bool FDXFExportInvertY = true;
    TAlphaColor FWhiteBGColor = 0xFFF8F8F8u; // canvas colour of the light background
    bool FLoadDemoProjectAtStartup = true;
    bool FPinSideBar = true; // the right-hand panels stay shown
    QString FDefaultFont;    // default font family of text shapes
    bool FPrintInColor = false;
    bool FHighlightSnapTargets = true;
};
