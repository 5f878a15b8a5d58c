#pragma once

#include "editor/ShiftState.h"
#include "editor/document/DocumentEdit.h"
#include "platform/PointF.h"

#include <vector>

class TEditor;
class TKV_Path;

// One drag of the selected shapes, from its start to the release. While it runs the shapes float
// (TDocumentEdit::floatShapes): they move at every mouse move, without intersections, answered to
// every query of the drawing's broad phase and painted in the overlay pass; the release lands
// them, finds their intersections again and takes one undo step when anything moved.
class TShapeDrag {
  public:
    // Starts the drag of the selected shapes; `firstMousePos` is where the drag began (the press,
    // or the mouse position of a paste), the reference of the Shift axis lock.
    TShapeDrag(TEditor& editor, const TPointF& firstMousePos);
    TShapeDrag(const TShapeDrag&) = delete;
    TShapeDrag& operator=(const TShapeDrag&) = delete;

    // One step to the canvas point `pos` from the mouse's last position (dragSelectedShapes):
    // with Shift along one axis through the start, else snapping the shapes' ends (or the leading
    // grip point, also to the grid) to other shapes within 3 pixels; a single circle snaps
    // tangent to lines.
    void dragSelectedShapes(TShiftState shift, const TPointF& pos);
    // Ends the drag. `placed` is false for a release exactly where a pressed drag started, which
    // leaves the shapes as they are (a single circle is not snapped onto lines then).
    void finish(bool placed);

    // The sum of the steps so far (FCummulativeShiftDistance).
    TPointF CumulativeShiftDistance() const { return FCumulative; }

  private:
    struct TPose {
        int id = -1;
        TPointF start, end, centre, cp1, cp2;
        float width = 0, height = 0, sweep = 0;
        // Bit for bit: the smallest move counts.
        bool isExactly(const TPose& o) const;
    };
    static TPose poseOf(const TKV_Path& shape);

    TPointF snapOffset(const TPointF& delta) const;
    bool snapToShapes(const TPointF& q, TPointF& offset) const;
    void snapSingleCircleOntoLines();
    bool anythingMoved() const;

    TEditor& FEditor;
    TPointF FFirstMousePos;
    // Holds the selected shapes floating from the start to the release.
    TDocumentEdit FEdit;
    TPointF FCumulative;
    // Every selected shape, in drawing order; the ones moved (one copy per mandala set); the
    // single selected circle or -1; the groups of the selection.
    std::vector<int> FSelectedIds;
    std::vector<int> FMovedIds;
    int FSingleCircleId = -1;
    std::vector<int> FGroupIds;
    std::vector<TPose> FStartPoses;
};
