#pragma once

#include "editor/paint/BackgroundColors.h"
#include "platform/PointF.h"

class TEditor;

// What the canvas shows: the View commands that switch the grid, the tracing images, dimension
// lines, the stitching simulator, print areas and the ruler, and the dark or light background
// with the colours that go with it. Every run starts with the grid, dimension lines and print
// areas on, the ruler off, the dark background.
class TDisplayToggles {
  public:
    explicit TDisplayToggles(TEditor& editor) : FEditor(editor) {}

    // ---- View commands ----
    void actShowHideGridExecute();
    void actShowHideTracingsExecute();
    // The F-key commands do nothing for a second delivery of the same press (the key reaches
    // both the shortcut and the key handler).
    void actShowHideDimensionLinesExecute();
    void actShowHideStitchingSimulatorExecute();
    void actShowHidePrintAreasExecute();
    // The ruler at the mouse: switched on, it starts at the snap point, else at the drawing
    // point under the mouse.
    void actShowHideScaleExecute();
    // The shown ruler starts at `start` from now on (the F key); nothing while it is hidden.
    void fixRuler(const TPointF& start);
    // The ruler goes off (Esc).
    void hideRuler() { FShowRuler = false; }
    // Dark (true) or light canvas: the colour set, the palette entries' colours, the radio
    // group of the two background commands. The pen of new shapes is not touched.
    void setBackgroundMode(bool dark);

    // ---- what painting reads ----
    bool IsBlackBackgroundMode() const { return FIsBlackBackgroundMode; }
    const TBackgroundColors& BackgroundColors() const { return FBackgroundColors; }
    // The colours of the current background, after the palette entries they use changed.
    void takeBackgroundColors();
    bool ShowGrid() const { return FShowGrid; }
    bool ShowDimensionShapes() const { return FShowDimensionShapes; }
    bool ShowPrintAreas() const { return FShowPrintAreas; }
    bool ShowRuler() const { return FShowRuler; }
    bool RulerFixed() const { return FRulerFixed; }
    TPointF RulerRealSt() const { return FRulerRealSt; }
    bool Show_intersections() const { return FShow_intersections; }
    void setShow_intersections(bool show) { FShow_intersections = show; }
    bool ShowPathDirec() const { return FShowPathDirec; }
    void setShowPathDirec(bool show) { FShowPathDirec = show; }

  private:
    TEditor& FEditor;
    bool FIsBlackBackgroundMode = true;
    TBackgroundColors FBackgroundColors;
    bool FShowGrid = true;
    bool FShowDimensionShapes = true;
    bool FShowPrintAreas = true;
    bool FShowRuler = false;
    bool FRulerFixed = false;
    TPointF FRulerRealSt;
    bool FShow_intersections = false;
    bool FShowPathDirec = false;
};
