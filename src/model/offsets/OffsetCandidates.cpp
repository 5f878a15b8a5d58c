/*
 * Dispatches on the shape's kind, first to build the offsets on both sides and then to pick one
 * for a cursor position. chooseOffset must get the shape the candidates were built from, because
 * the side is worked out from the shape while the result is taken from the candidates. The
 * returned pointer is borrowed and stays valid only while the candidates own it.
 */
#include "model/offsets/OffsetCandidates.h"

#include "model/offsets/ArcOffset.h"
#include "model/offsets/BezierOffsetShape.h"
#include "model/offsets/EllipseOffset.h"
#include "model/offsets/LineOffset.h"
#include "model/shape/KV_Path.h"

namespace {

TOffsetCandidates candidatesOfKind(const TKV_Path& shape, double distance)
{
    switch (shape.Kind()) {
    case TShapeKind::Line:
        return makeLineOffsets(shape, distance);
    case TShapeKind::Arc:
        return makeArcOffsets(shape, distance);
    case TShapeKind::Ellipse:
        return makeEllipseOffsets(shape, distance);
    case TShapeKind::Bezier:
        return makeBezierOffsets(shape, distance);
    default:
        return {};
    }
}

} // namespace

TOffsetCandidates makeOffsetCandidates(const TKV_Path& shape, double distance)
{
    TOffsetCandidates candidates = candidatesOfKind(shape, distance);
    // The builders for each kind leave this at 0, and the Bezier choice reads it later.
    candidates.distance = distance;
    return candidates;
}

const TKV_Path* chooseOffset(const TKV_Path& shape, const TOffsetCandidates& candidates,
                             const TPointF& M)
{
    bool plus = false;
    switch (shape.Kind()) {
    case TShapeKind::Line:
        plus = lineOffsetTakesPlus(shape, M);
        break;
    case TShapeKind::Arc:
        plus = arcOffsetTakesPlus(shape, M);
        break;
    case TShapeKind::Ellipse:
        plus = ellipseOffsetTakesPlus(shape, M);
        break;
    case TShapeKind::Bezier:
        // Only this kind looks at the candidates to decide; the others use just the shape and the
        // cursor.
        plus = bezierOffsetTakesPlus(shape, candidates, M);
        break;
    default:
        return nullptr;
    }
    return plus ? candidates.plus.get() : candidates.minus.get();
}
