#pragma once

#include "platform/PointF.h"

// The check-scale corner of a page that shows no scale (TPrintPage::ScalePos).
inline constexpr int kNoCheckScale = 4;

// The paper as the page setup leaves it: size in mm, margins in whole mm.
struct TPaperSetup {
    float PageWidth = 297.0f;
    float PageHeight = 210.0f;
    int MarginLeft = 15;
    int MarginTop = 15;
    int MarginRight = 15;
    int MarginBottom = 15;

    bool isLandscape() const { return PageWidth > PageHeight; }
    // The paper less its margins, in mm.
    float printableWidth() const { return PageWidth - float(MarginLeft + MarginRight); }
    float printableHeight() const { return PageHeight - float(MarginTop + MarginBottom); }
};

// The controls of the print preview that the painting and the print job read.
struct TPrintPreviewOptions {
    bool chkPrintStitchingHoleAsDot = false;
    // Multiplies the stroke thickness on paper.
    double nbPrintLineThickFactor = 1.0;
    bool chkShowNotForPrintLines = true;
    // "Print shapes outside the print area": off (or tiling) leaves the margins white.
    bool chkPrintIntoMergin = true;
    bool chkPrintSelectedShapesOnly = false;
    bool chkTilePrint = false;
    int nbPreview_TileX = 2;
    // Overlap of neighbouring tiles, mm.
    double nbTileOverlapLen = 10.0;
    bool chkPrintInColor = false;

    // Ranges of the preview's number boxes.
    static constexpr double kMinLineThickFactor = 0.1;
    static constexpr double kMaxLineThickFactor = 10.0;
    static constexpr int kMinTilesX = 1;
    static constexpr int kMaxTilesX = 20;
    static constexpr double kMinOverlap = 0.0;
    static constexpr double kMaxOverlap = 20.0;
};
