#pragma once

#include "drafting/pricking/ClosedOutlineFixture.h"
#include "drafting/pricking/RoutePitch.h"
#include "editor/document/Document.h"
#include "editor/layers/LayerModes.h"
#include "model/geometry/Geometry.h"

// How far apart two computed points may lie and still count as the same (mm).
constexpr float kTol = 0.005f;

// The stitching tool's editor with helpers that build routes of lines and arcs below the
// fixture's line, at y = 0 and beyond.
class RouteFixture : public ClosedOutlineFixture {
  protected:
    const TKV_Path* line(const TPointF& a, const TPointF& b) { return addLine(a, b); }
    // The arc of `radius` about `centre` from angle 0 counter-clockwise through `sweep` degrees.
    const TKV_Path* arc(const TPointF& centre, float radius, float sweep)
    {
        auto shape = newShape();
        const TPointF start = centre + TPointF(radius, 0);
        shape->drawArcPath(centre, {radius, radius}, start, rotatePointAround(start, centre, sweep),
                           sweep);
        return addShape(std::move(shape));
    }
    TRouteWalker walker(std::vector<const TKV_Path*> route, const TPointF& start,
                        const TPointF& end)
    {
        return TRouteWalker(editor().Document(), editor().Layers().ActiveLayer(), std::move(route),
                            start, end);
    }
};
