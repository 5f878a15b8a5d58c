/*
 * Decides which stitching holes lie on which shapes, and gathers or ranks holes for callers. A
 * hole's centre is first compared with a shape's ends, then with its flattened pieces, and the
 * closest match becomes the carrier. The drawing-wide search runs that same test for each hole on
 * a visible layer, after bounding boxes have thinned out the shapes. Results are plain pointers to
 * the drawing's own shapes, in drawing order, so they are good only while those shapes exist.
 */
#include "model/holes/HolesOnPaths.h"

#include "model/drawing/ShapeList.h"
#include "model/geometry/Geometry.h"
#include "model/shape/KV_Path.h"

#include <algorithm>

namespace {

constexpr TAlphaColor kNoThreadColor = 0xFFFFFFFFu;

bool hasEnds(const TKV_Path& shape)
{
    return shape.is(TShapeKind::Line) || shape.is(TShapeKind::Bezier) ||
           shape.is(TShapeKind::Arc);
}

bool isOnEnd(const TKV_Path& shape, const TPointF& c)
{
    // Other kinds can still carry a hole, but only through their pieces.
    return hasEnds(shape) && (isSamePoint(c, shape.StartPt(), kSameToHundredth) ||
                              isSamePoint(c, shape.EndPt(), kSameToHundredth));
}

// The distance from c to the nearer end of the shape's nearest piece that c lies beside within
// the on-path tolerance; negative when c lies beside none.
float nearestPieceValue(const TKV_Path& shape, const TPointF& c)
{
    // Negative means no piece has matched yet; a real value can be 0, when c sits on a piece's
    // end.
    float best = -1;
    for (const TRectF& piece : shape.intervals()) {
        const TPointF a = piece.topLeft();
        const TPointF b = piece.bottomRight();
        const float length = distanceOf(a, b);
        // Written negated so that a NaN length is skipped along with a zero one.
        if (!(length > 0))
            continue;
        const float toA = distanceOf(a, c);
        const float toB = distanceOf(b, c);
        const float roundedLength = roundToHundredth(length);
        // Neither end may be farther from c than the piece is long. For a 10 mm piece, a distance
        // of 10.004 rounds to 10.00 and passes, while 10.02 puts c past the other end.
        if (roundedLength < roundToHundredth(toA) || roundedLength < roundToHundredth(toB))
            continue;
        if (!(calcTriangleHeight(length, toB, toA) < kOnPathTolerance))
            continue;
        // Pieces are ranked by distance to their nearer end, not by how far c is off the line: 3
        // mm from a and 7 mm from b gives 3.
        const float value = std::min(toA, toB);
        if (best < 0 || value < best)
            best = value;
    }
    return best;
}

// The box within which a hole can lie on the shape: its outline and ends, grown by more than the
// on-path tolerance.
TRectF reachOf(const TKV_Path& shape)
{
    // Must stay above the on-path tolerance, or the box test would drop holes that the exact test
    // accepts.
    const float grow = 2 * kOnPathTolerance;
    return shape.boundary().united(shape.StartPt()).united(shape.EndPt()).inflated(grow, grow);
}

const TKV_Path* holeOnShapes(const std::vector<const TKV_Path*>& shapes, const TPointF& c)
{
    const TKV_Path* candidate = nullptr;
    float candidateValue = 0;
    for (const TKV_Path* shape : shapes) {
        // An end match wins even over a candidate already found on an earlier shape.
        if (isOnEnd(*shape, c))
            return shape;
        const float value = nearestPieceValue(*shape, c);
        // The strict comparison keeps the earlier shape on a tie.
        if (value >= 0 && (!candidate || value < candidateValue)) {
            candidate = shape;
            candidateValue = value;
        }
    }
    return candidate;
}

} // namespace

std::vector<const TKV_Path*> getAllStitchingHoles(const TShapeList& drawing)
{
    std::vector<const TKV_Path*> holes;
    for (const TKV_Path* shape : drawing.shapes()) {
        if (shape->is(TShapeKind::Hole))
            holes.push_back(shape);
    }
    return holes;
}

std::vector<const TKV_Path*> getSelectedStitchingHoles(const TShapeList& drawing)
{
    std::vector<const TKV_Path*> holes;
    for (const TKV_Path* shape : drawing.shapes()) {
        if (shape->is(TShapeKind::Hole) && shape->Selected())
            holes.push_back(shape);
    }
    return holes;
}

bool isHoleOnShapes(const std::vector<const TKV_Path*>& shapes, const TKV_Path& hole,
                    const TCarrierMark& markCarrier)
{
    const TKV_Path* carrier = holeOnShapes(shapes, hole.storedCenter());
    // An empty markCarrier is allowed and turns this into a pure test.
    if (carrier && markCarrier)
        markCarrier(*carrier);
    return carrier;
}

std::vector<const TKV_Path*> getHolesOnPaths(const TShapeList& drawing,
                                             const std::vector<const TKV_Path*>& shapes,
                                             const TCarrierMark& markCarrier)
{
    std::vector<TRectF> reaches;
    reaches.reserve(shapes.size());
    TRectF all;
    for (size_t i = 0; i < shapes.size(); ++i) {
        reaches.push_back(reachOf(*shapes[i]));
        // The first box replaces the default rectangle instead of being united with it, so only
        // real shapes shape the total.
        all = i == 0 ? reaches.back() : all.united(reaches.back());
    }
    std::vector<const TKV_Path*> holes;
    std::vector<const TKV_Path*> near;
    for (const TKV_Path* hole : getAllStitchingHoles(drawing)) {
        const TPointF c = hole->storedCenter();
        // Without shapes, `all` is still the default rectangle and says nothing, hence the
        // separate check.
        if (shapes.empty() || !all.contains(c) || !drawing.layerVisible(hole->LayerID()))
            continue;
        near.clear();
        for (size_t i = 0; i < shapes.size(); ++i) {
            // Filtering keeps the order of `shapes`, so ties resolve as they would over the full
            // list.
            if (reaches[i].contains(c))
                near.push_back(shapes[i]);
        }
        if (!near.empty() && isHoleOnShapes(near, *hole, markCarrier))
            holes.push_back(hole);
    }
    return holes;
}

TAlphaColor firstThreadColor(const std::vector<const TKV_Path*>& shapes, int& count)
{
    count = 0;
    for (const TKV_Path* shape : shapes) {
        if (!shape->is(TShapeKind::Hole))
            continue;
        ++count;
        // Leaves count at this hole's position among the holes: two uncoloured holes before it
        // give 3.
        if (shape->ThreadColor() != kNoThreadColor)
            return shape->ThreadColor();
    }
    return kNoThreadColor;
}

const TKV_Path* nearestHoleByStart(const TPointF& pt, const std::vector<const TKV_Path*>& holes)
{
    const TKV_Path* nearest = nullptr;
    float best = 0;
    for (const TKV_Path* hole : holes) {
        const float d = distanceOf(pt, hole->StartPt());
        if (!nearest || d < best) {
            nearest = hole;
            best = d;
        }
    }
    return nearest;
}
