// Points of the drawing near a point: shape ends, intersections, grip points, tangent points.
#include "editor/document/Document.h"
#include "editor/snapping/PickGeometry.h"
#include "editor/snapping/SnapState.h"
#include "editor/snapping/Snapping.h"
#include "editor/view/ViewTransform.h"

#include "editor/Editor.h"
#include "model/geometry/Geometry.h"
#include "model/geometry/TangentPoints.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Shape ends and intersections count as lying at a point within this distance (mm).
constexpr float kEndTolerance = 0.1f;
// Grip points closer than this on the canvas are thinned (pixels).
constexpr double kGripThinning = 13;

// Slightly larger than asked, so that float rounding loses no candidate: 0.1 becomes 0.1002.
// Callers measure the real distance afterwards.
TRectF squareAround(const TPointF& p, double halfSide)
{
    const float h = float(halfSide * 1.001 + 1e-4);
    return TRectF(p.x, p.y, p.x, p.y).inflated(h, h);
}

bool endsAShape(const TKV_Path& shape)
{
    return shape.is(TShapeKind::Line) || shape.is(TShapeKind::Bezier) || shape.is(TShapeKind::Arc);
}

} // namespace

// Collects the shape ends and intersections within the tolerance, then keeps those tied for the
// smallest distance: of 0.02, 0.02 and 0.05 the first two stay. A shape with both ends at the
// point can give two entries. Shapes come before intersections in the result.
std::vector<TEdgeDraggingInfo> TSnapping::findNearestEdgesAt(const TPointF& pt) const
{
    const TShapeList& drawing = FEditor.Document().PathList();
    const TRectF reach = squareAround(pt, kEndTolerance);
    std::vector<TEdgeDraggingInfo> entries;
    std::vector<int> near;
    candidatesNear(drawing, reach, near);
    for (const int i : near) {
        const TKV_Path& shape = *drawing.at(i);
        const float toStart = distanceOf(pt, shape.StartPt());
        if (toStart <= kEndTolerance) {
            TEdgeDraggingInfo& e = entries.emplace_back();
            e.FDraggingStartPt = true;
            e.FKVPath = shape.ID();
            e.FDistance = toStart;
        }
        const float toEnd = distanceOf(pt, shape.EndPt());
        if (toEnd <= kEndTolerance) {
            TEdgeDraggingInfo& e = entries.emplace_back();
            e.FDraggingEndPt = true;
            e.FKVPath = shape.ID();
            e.FDistance = toEnd;
        }
    }
    const TIntersections& intersections = FEditor.Document().Intersections();
    // The query replaces the shape indexes in `near` with intersection indexes. The square reaches
    // about 0.14 at its corners, which is why the distance is checked again below.
    intersectionIndex().query(reach, near);
    for (const int k : near) {
        const TIntersection& ict = intersections.at(k);
        const float d = distanceOf(pt, ict.Point);
        if (d <= kEndTolerance) {
            TEdgeDraggingInfo& e = entries.emplace_back();
            e.FIntersection = ict;
            e.FDistance = d;
        }
    }
    // Without this, min_element would return end() and the dereference below would be invalid.
    if (entries.empty())
        return entries;
    const float nearest =
        std::min_element(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
            return a.FDistance < b.FDistance;
        })->FDistance;
    // Exact comparison works here because `nearest` is one of the stored distances, so at least
    // one entry remains.
    std::erase_if(entries, [nearest](const TEdgeDraggingInfo& e) { return e.FDistance > nearest; });
    return entries;
}

// A shape whose two ends both lie at the point is listed twice, once for each end. The pointers
// are borrowed from the document's list.
std::vector<const TKV_Path*> TSnapping::findShapesEndingAt(const TPointF& pt) const
{
    const TShapeList& drawing = FEditor.Document().PathList();
    std::vector<int> near;
    candidatesNear(drawing, squareAround(pt, kEndTolerance), near);
    std::vector<const TKV_Path*> shapes;
    for (const int i : near) {
        const TKV_Path* shape = drawing.at(i);
        if (!endsAShape(*shape))
            continue;
        if (distanceOf(pt, shape->StartPt()) <= kEndTolerance)
            shapes.push_back(shape);
        if (distanceOf(pt, shape->EndPt()) <= kEndTolerance)
            shapes.push_back(shape);
    }
    return shapes;
}

TSnapping::TNearestGrip TSnapping::nearestGripWithin(const TPointF& pt, double maxDistance) const
{
    const TShapeList& drawing = FEditor.Document().PathList();
    TNearestGrip nearest;
    // The shapes nearest first: grip points lie in a shape's body, so once no body comes as near
    // as the nearest grip point found, none can be nearer. Of equally near points the one of the
    // first shape in drawing order wins, as in a loop over the drawing.
    FEditor.Document().shapeIndex().visitNearestFirst(pt, maxDistance, [&](int i, double) {
        const TKV_Path& shape = *drawing.at(i);
        if (offersGripPoints(shape)) {
            for (const TPointF& p : shape.getControlPoints(true, false)) {
                const double d = pickDistance(pt, p);
                // The index comparison settles ties, since shapes arrive by nearness and not in
                // drawing order.
                if (nearest.shapeIndex < 0 || d < nearest.distance ||
                    (d == nearest.distance && i < nearest.shapeIndex)) {
                    nearest.shapeIndex = i;
                    nearest.distance = d;
                }
            }
        }
        // The returned value is the reach for the rest of the visit. It shrinks to the best grip
        // distance but never exceeds maxDistance: with a limit of 10, a grip at 12 leaves it at 10
        // and one at 6 lowers it to 6.
        return nearest.shapeIndex >= 0 ? std::min(nearest.distance, maxDistance) : maxDistance;
    });
    // A shape's body can be within reach while its grip points are not, so the limit is checked
    // once more. A default result, with a negative shapeIndex, means nothing was found.
    return nearest.shapeIndex >= 0 && nearest.distance <= maxDistance ? nearest : TNearestGrip();
}

// The shape must have at least one grip point, since the nearest one is dereferenced below.
// nearestGripWithin ensures this by reading the points with the same arguments.
std::vector<TPointF> TSnapping::gripPointsOf(int shapeIndex, const TPointF& pt,
                                             bool& isOtherOrText) const
{
    const TKV_Path& shape = *FEditor.Document().PathList().at(shapeIndex);
    const std::vector<TPointF> grips = shape.getControlPoints(true, false);
    isOtherOrText = shape.is(TShapeKind::Other) || shape.is(TShapeKind::Text);
    if (isOtherOrText) {
        // Only the nearest one (the first of equals).
        const auto nearest =
            std::min_element(grips.begin(), grips.end(), [&pt](const TPointF& a, const TPointF& b) {
                return pickDistance(pt, a) < pickDistance(pt, b);
            });
        return {*nearest};
    }
    const double scale = FEditor.View().Scale().x;
    std::vector<TPointF> kept;
    const size_t last = grips.size() - 1;
    for (size_t i = 0; i < grips.size(); ++i) {
        // Both ends and the even places stay. An odd place goes when it is within 13 pixels of its
        // predecessor, which is even and therefore kept: at scale 2, a gap of 5 is 10 pixels and
        // is thinned, a gap of 7 is 14 and stays.
        if (i == 0 || i == last || i % 2 == 0 ||
            pickDistance(grips[i], grips[i - 1]) * scale > kGripThinning)
            kept.push_back(grips[i]);
    }
    return kept;
}

std::vector<TPointF> TSnapping::getGripPointsNear(const TPointF& pt, bool& isOtherOrText) const
{
    // An infinite limit finds the nearest grip point however far away it is.
    return gripPointsWithin(pt, std::numeric_limits<double>::infinity(), isOtherOrText);
}

std::vector<TPointF> TSnapping::gripPointsWithin(const TPointF& pt, double maxDistance,
                                                 bool& isOtherOrText) const
{
    const TNearestGrip nearest = nearestGripWithin(pt, maxDistance);
    // isOtherOrText is left untouched here, so the caller has to initialise it.
    if (nearest.shapeIndex < 0)
        return {};
    return gripPointsOf(nearest.shapeIndex, pt, isOtherOrText);
}

void TSnapping::addTangentSnapPoints(const TPointF& pt)
{
    const TShapeList& drawing = FEditor.Document().PathList();
    TSnapState& snap = FEditor.Snap();
    for (const auto& owned : drawing.shapes()) {
        const TKV_Path& shape = *owned;
        // Only ellipses of circle size on a visible layer take part. The negative layer ID is
        // ruled out before the layer is looked up.
        if (!shape.is(TShapeKind::Ellipse) || shape.LayerID() < 0 ||
            !drawing.layerVisible(shape.LayerID()) || !shape.hasCircleSize())
            continue;
        TPointF first, second;
        if (!calcTangentPointsToCircle(shape, pt, first, second))
            continue;
        snap.addSnapPoint(first);
        // The two tangent points draw together as pt nears the circle; when they agree to the
        // hundredth, one snap point is enough.
        if (!isSamePoint(first, second, kSameToHundredth))
            snap.addSnapPoint(second);
    }
}
