// Building the route network: a depth-first walk along the shapes from the start.
#include "model/network/VertexNetwork.h"

#include "model/drawing/ShapeList.h"
#include "model/geometry/Geometry.h"
#include "model/network/VertexNetworkIndex.h"
#include "model/shape/KV_Path.h"

#include <bit>

namespace {

std::uint64_t vertexKey(const TPointF& pt)
{
    // + 0.0f turns -0 into +0, which compares equal to it.
    const auto bx = std::bit_cast<std::uint32_t>(roundToHundredth(pt.x) + 0.0f);
    const auto by = std::bit_cast<std::uint32_t>(roundToHundredth(pt.y) + 0.0f);
    return std::uint64_t(bx) << 32 | by;
}

} // namespace

TVertexNetwork::TVertexNetwork(const TShapeList& APathList, const TIntersections& AIntersections)
    : FPathList(APathList), FIntersections(AIntersections)
{
}

TVertexNetwork::~TVertexNetwork() = default;

void TVertexNetwork::clearAll()
{
    FVertexQueue.clear();
    FQueued.clear();
    FStartVertex = nullptr;
    FEndVertex = nullptr;
    FVertexIndex.clear();
    FVertices.clear();
    FJointsOfShape.clear();
    FJoints.clear();
    FConnectionPoints.clear();
    FLookup.reset();
}

bool TVertexNetwork::dpConnect(const TPointF& rp1, const TPointF& rp2)
{
    clearAll();
    if (!rp1.isFinite() || !rp2.isFinite() || isSamePoint(rp1, rp2, kSameToHundredth))
        return false;
    dpConnectAddJoints(rp1, rp2);
    checkJoints();
    TRouteVertex* goal = vertexAt(rp2);
    if (!goal)
        return false;
    FEndVertex = goal;
    FStartVertex = vertexAt(rp1);
    FStartVertex->FReached = true;
    addToQueue(FStartVertex, nullptr, rp1);
    dpProcessQueue(rp1);
    return true;
}

const TRouteVertex* TVertexNetwork::GetVertex(const TPointF& pt) const
{
    return vertexAt(pt);
}

TRouteVertex* TVertexNetwork::vertexAt(const TPointF& pt) const
{
    // Non-finite points are the same point as nothing.
    if (!pt.isFinite())
        return nullptr;
    const auto it = FVertexIndex.find(vertexKey(pt));
    return it == FVertexIndex.end() ? nullptr : it->second;
}

TRouteVertex* TVertexNetwork::addVertex(const TPointF& pt)
{
    FVertices.push_back(std::make_unique<TRouteVertex>(pt));
    TRouteVertex* v = FVertices.back().get();
    if (v->Point().isFinite())
        FVertexIndex.try_emplace(vertexKey(v->Point()), v); // the first vertex of a point wins
    return v;
}

// Depth-first from pt: every stretch walked from a vertex leads to the vertex at its other end,
// whose stretches are walked next, before the remaining ones of the first. The walk keeps its
// own stack of vertices, so a long chain of shapes cannot exhaust the call stack. It ends
// because a stretch that was walked before (same shape, same two points) is not walked again.
void TVertexNetwork::dpConnectAddJoints(const TPointF& pt, const TPointF& goalPt)
{
    FLookup = std::make_unique<TRouteLookup>(FPathList, FIntersections, goalPt);
    std::vector<TBuildFrame> stack;
    stack.push_back(enterVertex(pt));
    while (!stack.empty()) {
        TBuildFrame& top = stack.back();
        if (top.NextStep == top.Steps.size()) {
            stack.pop_back();
            continue;
        }
        const TStep step = top.Steps[top.NextStep++];
        TPointF arrived;
        if (takeStep(step, top.Vertex, goalPt, arrived))
            stack.push_back(enterVertex(arrived)); // `top` is not used after this
    }
}

TVertexNetwork::TBuildFrame TVertexNetwork::enterVertex(const TPointF& pt)
{
    TBuildFrame frame;
    frame.Vertex = vertexAt(pt);
    if (!frame.Vertex)
        frame.Vertex = addVertex(pt);
    for (const TConnectionPointInfo* cp : searchEdgeAndIntersections(pt))
        addStepsFrom(cp, pt, frame.Steps);
    return frame;
}

// The connection points at Pt: the lines, arcs and curves that end there; the intersections
// there, except a join of two such ends (already found as ends); only when there is neither,
// the shapes on whose outline Pt lies.
std::vector<const TConnectionPointInfo*>
TVertexNetwork::searchEdgeAndIntersections(const TPointF& Pt)
{
    std::vector<const TConnectionPointInfo*> points;
    for (const TKV_Path* s : FLookup->shapesEndingAt(Pt)) {
        TConnectionPointInfo* cp = newConnectionPoint();
        cp->SetPoint(*s, Pt);
        points.push_back(cp);
    }
    const auto atOutlineEnd = [&Pt](const TKV_Path& s) {
        return endsLieOnOutline(s) && (isSamePoint(Pt, s.StartPt(), kRouteEndTolerance) ||
                                       isSamePoint(Pt, s.EndPt(), kRouteEndTolerance));
    };
    for (const TIntersection* ict : FLookup->intersectionsAt(Pt)) {
        const TKV_Path* path1 = FLookup->shapeOf(ict->PathID1);
        const TKV_Path* path2 = FLookup->shapeOf(ict->PathID2);
        if (!path1 || !path2 || (atOutlineEnd(*path1) && atOutlineEnd(*path2)))
            continue;
        TConnectionPointInfo* cp = newConnectionPoint();
        cp->SetPoint(*path1, *ict, Pt);
        cp->SetPoint(*path2, *ict, Pt);
        points.push_back(cp);
    }
    if (!points.empty())
        return points;
    for (const TKV_Path* s : FLookup->shapesThrough(Pt)) {
        TConnectionPointInfo* cp = newConnectionPoint();
        cp->SetPoint(*s, Pt);
        points.push_back(cp);
    }
    return points;
}

// A shape's start leads toward its end and its end toward its start; an intersection leads both
// ways along both of its shapes; a point on a shape's body leads toward both ends, the farther
// one first, so that the nearer end is reached directly and not only around the far end.
void TVertexNetwork::addStepsFrom(const TConnectionPointInfo* cp, const TPointF& pt,
                                  std::vector<TStep>& steps) const
{
    const TKV_Path* shape = FLookup->shapeOf(cp->PathID);
    if (!shape)
        return;
    if (cp->IsStartPt) {
        steps.push_back({cp, shape, shape->EndPt()});
    } else if (cp->IsEndPt) {
        steps.push_back({cp, shape, shape->StartPt()});
    } else if (cp->Intersection) {
        for (int id : {cp->Intersection->PathID1, cp->Intersection->PathID2}) {
            const TKV_Path* s = FLookup->shapeOf(id);
            if (!s)
                continue;
            steps.push_back({cp, s, s->StartPt()});
            steps.push_back({cp, s, s->EndPt()});
        }
    } else {
        const bool endIsFarther = distanceOf(shape->EndPt(), pt) > distanceOf(shape->StartPt(), pt);
        const TPointF farther = endIsFarther ? shape->EndPt() : shape->StartPt();
        const TPointF nearer = endIsFarther ? shape->StartPt() : shape->EndPt();
        steps.push_back({cp, shape, farther});
        steps.push_back({cp, shape, nearer});
    }
}

// A step along a shape that passes through the goal ends at the goal. A step toward a stored
// end that is not on the shape's outline is not taken.
bool TVertexNetwork::takeStep(const TStep& step, TRouteVertex* from, const TPointF& goalPt,
                              TPointF& arrived)
{
    const TPointF fromPt = step.From->Point;
    TPointF next = step.Toward;
    if (hasIntersectionGoal(*step.Shape, fromPt, goalPt))
        next = goalPt;
    else if (!endsLieOnOutline(*step.Shape))
        return false;
    if (!next.isFinite() || findJoint(*step.Shape, fromPt, next))
        return false;

    TConnectionPointInfo* np = newConnectionPoint();
    np->SetPoint(*step.Shape, next);
    auto joint = std::make_unique<TJointInfo>();
    joint->SetJoint(step.From, np);
    float len2From = 0, len2To = 0;
    joint->FLength = calcPathLen(*step.Shape, fromPt, next, len2From, len2To);
    from->FJoints.push_back(joint.get());
    FJointsOfShape[joint->PathID()].push_back(joint.get());
    FJoints.push_back(std::move(joint));
    arrived = next;
    return true;
}

// The shape meets another one at the goal, and the step does not start there. Where along the
// shape the goal lies is not asked: every step along such a shape ends at the goal.
bool TVertexNetwork::hasIntersectionGoal(const TKV_Path& APath, const TPointF& FromPt,
                                         const TPointF& GoalPt) const
{
    return FLookup->meetsAtGoal(APath.ID()) &&
           !isSamePoint(GoalPt, FromPt, kRouteEndTolerance);
}

const TJointInfo* TVertexNetwork::findJoint(const TKV_Path& APath, const TPointF& pt1,
                                            const TPointF& pt2) const
{
    const auto it = FJointsOfShape.find(APath.ID());
    if (it == FJointsOfShape.end())
        return nullptr;
    for (const TJointInfo* j : it->second) {
        if (j->hasPoint(APath.ID(), pt1) && j->hasPoint(APath.ID(), pt2))
            return j;
    }
    return nullptr;
}

TConnectionPointInfo* TVertexNetwork::newConnectionPoint()
{
    return &FConnectionPoints.emplace_back();
}

// A step adds its joint only to the vertex it started from; the vertex it arrived at gets it
// here.
void TVertexNetwork::checkJoints()
{
    for (const auto& joint : FJoints) {
        for (int i = 0; i < 2; ++i) {
            TRouteVertex* v = vertexAt(joint->Points(i).Point);
            if (!v)
                continue;
            auto& joints = v->FJoints;
            if (std::find(joints.begin(), joints.end(), joint.get()) == joints.end())
                joints.push_back(joint.get());
        }
    }
}
