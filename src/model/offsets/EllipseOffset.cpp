/*
 * Grows and shrinks an ellipse about its centre and picks the side by comparing the cursor's
 * distance from that centre with half the width.
 */
#include "model/offsets/EllipseOffset.h"

#include "model/geometry/Geometry.h"
#include "model/shape/KV_Path.h"

namespace {

std::unique_ptr<TKV_Path> ellipseOffset(const TKV_Path& ellipse, double d)
{
    // Width and height span the whole ellipse, so d counts twice: width 10 with d = -5 gives 0,
    // and that side is null.
    const double width = double(ellipse.Width()) + 2 * d;
    const double height = double(ellipse.Height()) + 2 * d;
    if (roundToHundredth(float(width)) <= 0 || roundToHundredth(float(height)) <= 0)
        return nullptr;
    auto offset = std::make_unique<TKV_Path>(0, 0u, 1.0f, TStrokeDash::Solid, -1);
    offset->drawEllipsePath(ellipse.storedCenter(), float(width), float(height));
    return offset;
}

} // namespace

TOffsetCandidates makeEllipseOffsets(const TKV_Path& ellipse, double distance)
{
    TOffsetCandidates candidates;
    candidates.plus = ellipseOffset(ellipse, distance);
    candidates.minus = ellipseOffset(ellipse, -distance);
    return candidates;
}

bool ellipseOffsetTakesPlus(const TKV_Path& ellipse, const TPointF& M)
{
    // The comparison is strict, so a cursor at exactly half the width gives minus.
    return double(distanceOf(M, ellipse.storedCenter())) > double(ellipse.Width()) / 2;
}
