#pragma once

#include "model/intersections/Intersection.h"
#include "platform/PointF.h"

#include <optional>
#include <vector>

class TDocument;
class TEditor;

// Where a mark may go at a distance from a marking origin: the points where the circle of that
// radius about the origin meets the outline the origin lies on (the shapes at the origin and
// every shape that meets them). Built once per origin and distance and asked at every mouse move.
class TMarkingProbe {
  public:
    struct THit {
        int ShapeId = -1;
        TPointF Point;
    };

    // Finds the meeting points now. The circle is a real one about `origin` (radius `distance`,
    // flattened to 0.3 mm) on the active layer; transient shapes take no part.
    TMarkingProbe(const TEditor& editor, const TPointF& origin, double distance);

    // The meeting point nearest `pt`, the first found on ties; nothing when the circle meets
    // no candidate.
    std::optional<THit> nearest(const TPointF& pt) const;

    const TPointF& origin() const { return FOrigin; }
    double distance() const { return FDistance; }
    const std::vector<int>& candidates() const { return FCandidates; }

  private:
    TPointF FOrigin;
    double FDistance;
    std::vector<int> FCandidates;
    TIntersections FMeetings;
};
