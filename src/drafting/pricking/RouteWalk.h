#pragma once

#include "platform/PointF.h"

#include <vector>

class TDocument;
class TKV_Path;

// One walk along a route at one pitch: where its holes would go and how they would be turned.
struct TRouteTry {
    std::vector<TPointF> Positions;
    // The unit direction of the drawn line under each position.
    std::vector<TPointF> Directions;
    // How far the walk fell short of (or beyond) the end of the route.
    float Gap = 0;
    // The pitch that would fit the route better; 0 when the walk was stopped as endless.
    float Estimate = 0;
    // A second way on was found at the first step (the start lies inside a shape).
    bool Branched = false;
    // The walk went on longer than any route can be and was stopped.
    bool Endless = false;
};

// Walks pitch circles along a route of shapes of the drawing, from `start` to `end`: from each
// position a circle of one pitch is crossed with the route and a crossing ahead becomes the next
// position. The walk never returns to a shape it has left and skips places within half a pitch
// of a hole of the layer. Only reads the drawing.
class TRouteWalker {
  public:
    // Longest walk in mm before it counts as endless.
    static constexpr double kMaxWalk = 5000.0;
    // Smaller pitches are walked at this one: a pitch of 0 would never get anywhere.
    static constexpr float kMinPitch = 0.1f;

    // `route` belongs to the document's drawing, the end's shape first (any order works for the
    // walk; the first shape is the one the walk must reach before it may stop near `end`).
    TRouteWalker(const TDocument& document, int layerId, std::vector<const TKV_Path*> route,
                 const TPointF& start, const TPointF& end);

    // `choice` picks the way at a branch of the first step: 0 the last crossing, 1 the first.
    TRouteTry walk(float pitch, int choice) const;

    const TPointF& start() const { return FStart; }
    const TPointF& end() const { return FEnd; }

  private:
    const TDocument& FDocument;
    int FLayerId;
    std::vector<const TKV_Path*> FRoute;
    TPointF FStart;
    TPointF FEnd;
};

// The pitch estimated from a walk at `pitch` that stopped `gap` short of the end after `count`
// positions: a shortfall under half a pitch is spread over the intervals walked, otherwise the
// missing part of a last interval is taken from all of them. A lone position keeps the pitch.
float estimateRoutePitch(float pitch, float gap, int count);
