#pragma once

#include "model/intersections/Intersection.h"
#include "platform/PointF.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

class TKV_Path;
class TShapeList;

// The records of a route network: the places where a route enters or leaves a shape, the
// stretches of shapes between them (joints) and the vertices with their shortest distance.
// Shapes are referred to by id and looked up in the drawing when needed.

// Distance within which a point counts as a shape end or a joint's point (mm).
constexpr float kRouteEndTolerance = 0.02f;

// Lines, arcs and Bezier curves start and end on their outline. The stored ends of every other
// type are not on it (an ellipse's centre and box corner, a dot's centre and the origin, a free
// path's box corners), so a route never runs to them.
bool endsLieOnOutline(const TKV_Path& shape);

// A place where a route enters or leaves a shape.
struct TConnectionPointInfo {
    int PathID = -1;
    // The point is the shape's start or end (within kRouteEndTolerance); never both. Only set
    // for shapes whose ends lie on their outline.
    bool IsStartPt = false;
    bool IsEndPt = false;
    // The intersection at this point, if it is one.
    std::optional<TIntersection> Intersection;
    TPointF Point;

    // Shape and point; sets IsStartPt, else IsEndPt, when the point is at that end.
    void SetPoint(const TKV_Path& path, const TPointF& pt);
    // Shape, intersection and point; the flags stay as they are.
    void SetPoint(const TKV_Path& path, const TIntersection& ict, const TPointF& pt);
};

// An edge of the network: the stretch of one shape between two connection points. Point 0 is
// where the step along the shape started, point 1 where it arrived.
class TJointInfo {
  public:
    // Point 0 := pt1, point 1 := pt2; the shape is that of pt2. Both must outlive the joint.
    void SetJoint(const TConnectionPointInfo* pt1, const TConnectionPointInfo* pt2);

    int PathID() const { return FPathID; }
    // Length of the stretch along the shape (mm).
    float Length() const { return FLength; }
    // i is 0 or 1.
    const TConnectionPointInfo& Points(int i) const { return *FPoints[size_t(i)]; }

    // pathId is the joint's shape and pt lies within kRouteEndTolerance of one of its points.
    bool hasPoint(int pathId, const TPointF& pt) const;
    // Point 1 when pt is the same point as point 0 (to the hundredth), else point 0.
    TPointF getOpponent(const TPointF& pt) const;
    // A copy of the joint's shape holding only the stretch, in the shape's own direction, with
    // StartPt and EndPt at its ends. Null when the drawing no longer has the shape.
    std::unique_ptr<TKV_Path> getActualPath(const TShapeList& shapes) const;

  private:
    friend class TVertexNetwork;

    int FPathID = -1;
    float FLength = 0;
    std::array<const TConnectionPointInfo*, 2> FPoints{};
};

// A vertex of the network: a shape end, intersection, start or goal point, with the shortest
// distance from the start found and the last joint of that route.
class TRouteVertex {
  public:
    // The point is stored rounded to the hundredth.
    explicit TRouteVertex(const TPointF& pt);

    const TPointF& Point() const { return FPoint; }
    // The joints that end here.
    const std::vector<const TJointInfo*>& Joints() const { return FJoints; }
    // Shortest distance from the start; 0 at the start and at vertices not reached.
    float MinDist() const { return FMinDist; }
    // The search reached the vertex (the start counts as reached). A reached vertex may have
    // distance 0, so this flag, not the distance, tells whether it was reached.
    bool isReached() const { return FReached; }
    // Last joint of the shortest route and the vertex at its other end; null at the start and
    // at vertices not reached.
    const TJointInfo* MinDistJoint() const { return FMinDistJoint; }
    const TRouteVertex* MinDistFromVertex() const { return FMinDistFromVertex; }

  private:
    friend class TVertexNetwork;

    TPointF FPoint;
    std::vector<const TJointInfo*> FJoints;
    float FMinDist = 0;
    bool FReached = false;
    const TJointInfo* FMinDistJoint = nullptr;
    const TRouteVertex* FMinDistFromVertex = nullptr;
};

// A vertex waiting to be relaxed and the joint it is reached through.
struct TRouteQueuePair {
    TRouteVertex* Vertex = nullptr;
    const TJointInfo* Joint = nullptr;
};
