#pragma once

#include "model/Intersection.h"
#include "platform/PointF.h"

#include <optional>
#include <vector>

class TEditor;
class TKV_Path;
class TShapeList;

// One shape end or intersection found at a point, or one end being dragged.
struct TEdgeDraggingInfo {
    // The entry is the start / the end point of the shape FKVPath.
    bool FDraggingStartPt = false;
    bool FDraggingEndPt = false;
    // The record, when the entry is an intersection.
    std::optional<TIntersection> FIntersection;
    // The id of the shape of an end entry; -1 for an intersection.
    int FKVPath = -1;
    // Distance in mm from the point asked about.
    float FDistance = 0;
};

// The picking rules of the canvas: which shapes lie under a point, which drawing point the cursor
// snaps to, which shape ends and intersections lie at a point, which grip points are offered near
// the cursor. Radii are given in canvas pixels and converted with the current scale, so picking
// feels the same at every zoom. Shapes are visited through the drawing's broad phase, in drawing
// order, so the answers are those of a loop over the whole drawing.
class TSnapping {
  public:
    explicit TSnapping(TEditor& editor) : FEditor(editor) {}
    TSnapping(const TSnapping&) = delete;
    TSnapping& operator=(const TSnapping&) = delete;

    // The shape ends and intersections nearest `pt` within 0.1 mm (all of them on ties).
    std::vector<TEdgeDraggingInfo> findNearestEdgesAt(const TPointF& pt) const;
    // Appends to the extra snap targets the points where the tangents from `pt` touch the circles
    // on visible layers.
    void addTangentSnapPoints(const TPointF& pt);

  private:
    TEditor& FEditor;
};
