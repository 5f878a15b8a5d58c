// Searching the route network: shortest distances from the start, and the routes back to it.
#include "model/network/VertexNetwork.h"

#include "model/drawing/ShapeList.h"
#include "model/geometry/Geometry.h"

#include <functional>

size_t TVertexNetwork::TQueueKeyHash::operator()(
    const std::pair<const TRouteVertex*, const TJointInfo*>& k) const
{
    const size_t a = std::hash<const void*>()(k.first);
    const size_t b = std::hash<const void*>()(k.second);
    return a ^ (b + 0x9E3779B97F4A7C15ull + (a << 6) + (a >> 2));
}

// Queues the vertices at the other ends of AVertex's joints, except the joint it was reached
// through, joints leading back to the start and stretches of the same shape parallel to that
// joint (they cannot give a shorter route back).
void TVertexNetwork::addToQueue(TRouteVertex* AVertex, const TJointInfo* excludeJoint,
                                const TPointF& excludePoint)
{
    for (const TJointInfo* j : AVertex->FJoints) {
        if (j == excludeJoint)
            continue;
        const TPointF opponent = j->getOpponent(AVertex->Point());
        if (isSamePoint(opponent, excludePoint, kSameToHundredth))
            continue;
        if (excludeJoint && j->hasPoint(excludeJoint->PathID(), excludeJoint->Points(0).Point) &&
            j->hasPoint(excludeJoint->PathID(), excludeJoint->Points(1).Point))
            continue;
        TRouteVertex* v = vertexAt(opponent);
        if (!v || !FQueued.insert({v, j}).second)
            continue;
        FVertexQueue.push_back({v, j});
    }
}

// First-in first-out label correcting. Distances are compared to the hundredth. Whether a
// vertex was reached is kept apart from its distance: a reached vertex may lie at distance 0
// (a stretch of no length), and taking it for unreached would relabel it and could tie its back
// pointers into a loop.
void TVertexNetwork::dpProcessQueue(const TPointF& excludePoint)
{
    while (!FVertexQueue.empty()) {
        const TRouteQueuePair pair = FVertexQueue.front();
        FVertexQueue.pop_front();
        FQueued.erase({pair.Vertex, pair.Joint});
        TRouteVertex* a = pair.Vertex;
        const TJointInfo* j = pair.Joint;
        TRouteVertex* b = vertexAt(j->getOpponent(a->Point()));
        // The vertex the pair was queued from is reached; anything else is no route.
        if (!b || !b->FReached)
            continue;
        const float length = j->Length();
        const float viaA = roundToHundredth(a->FMinDist + length);
        const float viaB = roundToHundredth(b->FMinDist + length);
        if (!a->FReached) {
            a->FReached = true;
            a->FMinDist = b->FMinDist + length;
            a->FMinDistJoint = j;
            a->FMinDistFromVertex = b;
            addToQueue(a, j, excludePoint);
        } else if (roundToHundredth(a->FMinDist) > viaB) {
            a->FMinDist = viaB;
            a->FMinDistJoint = j;
            a->FMinDistFromVertex = b;
            addToQueue(a, j, excludePoint);
        } else if (roundToHundredth(b->FMinDist) > viaA) {
            b->FMinDist = viaA;
            b->FMinDistJoint = j;
            b->FMinDistFromVertex = a;
            addToQueue(b, j, excludePoint);
        }
    }
}

std::vector<const TRouteVertex*> TVertexNetwork::routeBackFrom(const TRouteVertex* vtx) const
{
    std::vector<const TRouteVertex*> route;
    if (!vtx || !vtx->isReached())
        return route;
    // A route visits each vertex at most once, so it has at most Count() vertices.
    for (const TRouteVertex* v = vtx; v; v = v->MinDistFromVertex()) {
        if (int(route.size()) == Count())
            return {};
        route.push_back(v);
    }
    return route;
}

std::vector<const TKV_Path*> TVertexNetwork::getActualPathList(const TRouteVertex* vtx) const
{
    std::vector<const TKV_Path*> shapes;
    for (const TRouteVertex* v : routeBackFrom(vtx)) {
        if (!v->MinDistJoint())
            break;
        const TKV_Path* s = FPathList.findShapeByID(v->MinDistJoint()->PathID());
        if (!s)
            return {};
        shapes.push_back(s);
    }
    return shapes;
}
