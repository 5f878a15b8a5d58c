#pragma once

#include "model/intersections/Intersection.h"
#include "model/network/VertexNetworkRecords.h"
#include "platform/PointF.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class TKV_Path;
class TRouteLookup;
class TShapeList;

// How far it is from one point to another along the drawn shapes, and which way to go.
//
// dpConnect builds a graph from a start point toward a goal: its vertices are the start, shape
// ends and intersections reachable along the shapes; its joints are stretches of shapes between
// them, with their length along the shape. A label-correcting search then gives every reached
// vertex its shortest distance from the start and a back pointer, so the route to any reached
// vertex can be followed back to the start.
//
// The network borrows the drawing and its intersections: both must outlive it and stay unchanged
// while it is used. Shapes are referred to by id, so a stale network never touches a freed shape;
// shapes without an id (negative) take no part. Lines, arcs and Bezier curves are walked from end
// to end; other shapes (ellipses, dots, free paths) only through their intersections, since their
// stored ends are not on their outline. The network owns its vertices, joints and connection
// points; nothing of it is saved.
class TVertexNetwork {
  public:
    TVertexNetwork(const TShapeList& APathList, const TIntersections& AIntersections);
    ~TVertexNetwork();
    TVertexNetwork(const TVertexNetwork&) = delete;
    TVertexNetwork& operator=(const TVertexNetwork&) = delete;

    // Frees every vertex, joint and connection point; the network can be connected again.
    void clearAll();
    // Builds the graph from rp1 toward the goal rp2 (after clearing it) and runs the search.
    // False when rp1 and rp2 are the same point or when no vertex arose at rp2.
    bool dpConnect(const TPointF& rp1, const TPointF& rp2);

    // ---- the vertices, in creation order ----
    int Count() const { return int(FVertices.size()); }
    const TRouteVertex* at(int index) const { return FVertices[size_t(index)].get(); }
    // The first vertex at the same point as pt (to the hundredth), or null.
    const TRouteVertex* GetVertex(const TPointF& pt) const;
    // A new vertex at pt rounded to the hundredth, not reached, without joints.
    TRouteVertex* addVertex(const TPointF& pt);
    // The vertices of the start and the goal after a successful dpConnect, else null.
    const TRouteVertex* StartVertex() const { return FStartVertex; }
    const TRouteVertex* EndVertex() const { return FEndVertex; }
    const std::vector<std::unique_ptr<TJointInfo>>& Joints() const { return FJoints; }

    // ---- routes ----
    // The vertices of the shortest route from vtx back to the start, vtx first and the start
    // last. Just vtx for the start; empty for a vertex not reached. The walk is bounded by the
    // vertex count, so broken back pointers can never make it endless (it then gives empty).
    std::vector<const TRouteVertex*> routeBackFrom(const TRouteVertex* vtx) const;
    // The shapes of that route's joints, from vtx back to the start (a shape may repeat).
    // Empty for the start, for a vertex not reached, and when the drawing has lost a shape of
    // the route. The caller owns the list, not the shapes.
    std::vector<const TKV_Path*> getActualPathList(const TRouteVertex* vtx) const;

    // Length of the stretch of shape p between two points on it. A line measures straight and
    // gives both points' distances from its start; a line, arc or curve between its own two
    // ends measures whole; any other stretch is measured along the flattened outline between
    // the places of the two points, which Len2FromPt and Len2ToPt receive (a point on the seam
    // of a closed outline is placed at its end). Two points at the same place give the whole
    // outline's length.
    static float calcPathLen(const TKV_Path& p, const TPointF& FromPt, const TPointF& ToPt,
                             float& Len2FromPt, float& Len2ToPt);

  private:
    // One stretch to walk from a connection point along a shape toward a point.
    struct TStep {
        const TConnectionPointInfo* From = nullptr;
        const TKV_Path* Shape = nullptr;
        TPointF Toward;
    };
    // A vertex of the depth-first build with the steps still to take from it.
    struct TBuildFrame {
        TRouteVertex* Vertex = nullptr;
        std::vector<TStep> Steps;
        size_t NextStep = 0;
    };
    struct TQueueKeyHash {
        size_t operator()(const std::pair<const TRouteVertex*, const TJointInfo*>& k) const;
    };

    // ---- building (VertexNetwork.cpp) ----
    void dpConnectAddJoints(const TPointF& pt, const TPointF& goalPt);
    TBuildFrame enterVertex(const TPointF& pt);
    std::vector<const TConnectionPointInfo*> searchEdgeAndIntersections(const TPointF& Pt);
    void addStepsFrom(const TConnectionPointInfo* cp, const TPointF& pt,
                      std::vector<TStep>& steps) const;
    // Takes the step; true, with the point it arrived at, when it made a new joint.
    bool takeStep(const TStep& step, TRouteVertex* from, const TPointF& goalPt, TPointF& arrived);
    bool hasIntersectionGoal(const TKV_Path& APath, const TPointF& FromPt,
                             const TPointF& GoalPt) const;
    const TJointInfo* findJoint(const TKV_Path& APath, const TPointF& pt1,
                                const TPointF& pt2) const;
    TConnectionPointInfo* newConnectionPoint();
    void checkJoints();

    // ---- searching (VertexNetworkSearch.cpp) ----
    void addToQueue(TRouteVertex* AVertex, const TJointInfo* excludeJoint,
                    const TPointF& excludePoint);
    void dpProcessQueue(const TPointF& excludePoint);
    TRouteVertex* vertexAt(const TPointF& pt) const;

    const TShapeList& FPathList;
    const TIntersections& FIntersections;

    std::vector<std::unique_ptr<TRouteVertex>> FVertices;
    // Rounded point -> first vertex there.
    std::unordered_map<std::uint64_t, TRouteVertex*> FVertexIndex;
    std::vector<std::unique_ptr<TJointInfo>> FJoints;
    // Shape id -> its joints, in creation order.
    std::unordered_map<int, std::vector<const TJointInfo*>> FJointsOfShape;
    std::deque<TConnectionPointInfo> FConnectionPoints;
    std::unique_ptr<TRouteLookup> FLookup;

    std::deque<TRouteQueuePair> FVertexQueue;
    std::unordered_set<std::pair<const TRouteVertex*, const TJointInfo*>, TQueueKeyHash> FQueued;

    TRouteVertex* FStartVertex = nullptr;
    TRouteVertex* FEndVertex = nullptr;
};
