#pragma once

#include "platform/PointF.h"

class TCanvas;
class TEditor;
class TKV_Path;

// How far a dragged circle moves to touch the lines near it.
struct TCircleTangentSnap {
    bool Found = false;
    TPointF Pixels;      // on the canvas
    TPointF Millimetres; // in the drawing
    // With a canvas: the lines of the guides (the two whose feet lie nearest); -1 for none.
    int NearestLineId = -1;
    int SecondLineId = -1;
};

// The offset that makes a circle (an ellipse whose width and height agree within 0.001) touch
// every unselected line it comes within 8 pixels of; the offsets of several lines add up in
// drawing order. With a canvas (pixels) it also paints red dotted guides from the circle's centre
// to the feet on the two nearest lines, with a violet dot where the circle touches one. Lines are
// found through the drawing's broad phase, with the answers of a loop over every line.
TCircleTangentSnap snapCircleTangentToLines(const TEditor& editor, const TKV_Path& circle,
                                            TCanvas* canvas);
