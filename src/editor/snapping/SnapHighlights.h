#pragma once

#include "platform/PointF.h"

#include <vector>

class TCanvas;
class TEditor;
struct TPaintTarget;

// One snap target marked near the cursor.
struct TSnapHighlight {
    TPointF Point;
    // The target is where the cursor point is (the same point to the hundredth of a mm).
    bool AtCursor = false;
    bool operator==(const TSnapHighlight&) const = default;
};

// The snap targets highlighted near the cursor while a drawing tool, a construction, the ruler,
// a rotation centre or an end drag is under way (with the highlight setting on): the grip points
// of the shape nearest the cursor point. They are found when the mouse moves, after the snap
// point followed it, and painted in the overlay pass; painting changes nothing.
class TSnapHighlights {
  public:
    explicit TSnapHighlights(TEditor& editor) : FEditor(editor) {}
    TSnapHighlights(const TSnapHighlights&) = delete;
    TSnapHighlights& operator=(const TSnapHighlights&) = delete;

    // The mouse moved to the canvas point `screen` and the snap point followed it. At a template
    // path's or a text's grip point within 2 pixels of the mouse, the snap point moves to the
    // snap target there. True when the marks or the snap point changed.
    bool followMouse(const TPointF& screen);
    const std::vector<TSnapHighlight>& marks() const { return FMarks; }
    // Circles of 7 pixels about the marks: orange (yellow on the dark canvas) at the cursor
    // point, green elsewhere.
    void paint(TCanvas& canvas, const TPaintTarget& target) const;

  private:
    // The step runs at all: a rotation centre, an end drag, clicked points, the ruler, or a
    // drawing tool without a shape drag.
    bool isWanted() const;
    // Clicked points, the ruler, or a drawing tool without a shape drag: the marks gather
    // around the snapped cursor.
    bool isDrawing() const;
    bool isCtrlHeld() const;
    // The point the marks are gathered around.
    TPointF cursorPoint(const TPointF& screen) const;

    TEditor& FEditor;
    std::vector<TSnapHighlight> FMarks;
};
