/*
 * Reflects points and hole angles across a line kept as a start point and a unit direction.
 * mirroredCopy reads the source's points, clones it and redraws the clone through the builder of
 * its type, so the outline is made again from mirrored input. It does not test the axis itself:
 * callers check isValid first, since without a direction mirror would reflect through the start
 * point instead.
 */
#include "model/transform/LineMirror.h"

#include "model/shape/KV_Path.h"
#include "model/transform/HoleRebuild.h"

#include <cmath>
#include <numbers>

namespace {

// Directions within this of the y axis count as vertical.
constexpr double kVerticalSlack = 0.00001;

} // namespace

TLineMirror::TLineMirror(const TPointF& axisStart, const TPointF& axisEnd) : FStart(axisStart)
{
    const double dx = double(axisEnd.x) - axisStart.x;
    const double dy = double(axisEnd.y) - axisStart.y;
    const double length = std::hypot(dx, dy);
    // Written as a negation so that a NaN length is rejected too.
    if (!(length > 0) || !std::isfinite(length))
        return;
    FUx = dx / length;
    FUy = dy / length;
    // Snapping makes the foot's x exactly the axis x, with no rounding drift. Dropping the sign of
    // FUy is harmless, as both directions describe the same line.
    if (std::fabs(FUx) < kVerticalSlack && std::fabs(FUy) > 1 - kVerticalSlack) {
        FUx = 0;
        FUy = 1;
    }
    FValid = true;
}

TPointF TLineMirror::mirror(const TPointF& p) const
{
    // For an axis through (0, 0) at 45 degrees, (2, 0) has its foot at (1, 1) and lands on (0, 2).
    const double along = (double(p.x) - FStart.x) * FUx + (double(p.y) - FStart.y) * FUy;
    const double footX = FStart.x + along * FUx;
    const double footY = FStart.y + along * FUy;
    return {float(2 * footX - p.x), float(2 * footY - p.y)};
}

float TLineMirror::mirrorRotation(float rotation) const
{
    // Reversing the axis shifts phi by 180 and the result by a full turn, which normalizing
    // removes.
    const double phi = std::atan2(FUy, FUx) * 180 / std::numbers::pi;
    return normalizedDegrees(float(2 * phi - rotation));
}

std::unique_ptr<TKV_Path> mirroredCopy(TKV_Path& shape, const TLineMirror& mirror)
{
    const TPointF start = mirror.mirror(shape.StartPt());
    const TPointF end = mirror.mirror(shape.EndPt());
    const TPointF centre = mirror.mirror(shape.GetCenter());
    std::unique_ptr<TKV_Path> copy = shape.createCopy();
    switch (shape.Kind()) {
    case TShapeKind::Line:
        copy->drawLinePath(start, end);
        break;
    case TShapeKind::Bezier:
        copy->drawBezierPath(start, mirror.mirror(shape.BezierCp1()),
                             mirror.mirror(shape.BezierCp2()), end);
        break;
    case TShapeKind::Ellipse:
        copy->drawEllipsePath(centre, shape.Width(), shape.Height());
        break;
    case TShapeKind::Arc:
        copy->drawArcPath(centre, {shape.Width(), shape.Height()}, start, end,
                          -shape.SweepAngle());
        break;
    case TShapeKind::Text:
        copy->drawTextPath(shape.Text(), start, shape.FontSize(), shape.Rotation() - 180,
                           shape.FontFamily(), shape.TextRadius(), shape.TextStretch());
        break;
    case TShapeKind::Hole:
        // When the iron cannot build the hole, the copy is only moved and keeps the source's
        // angle.
        rebuildHole(*copy, centre, mirror.mirrorRotation(shape.Rotation()));
        break;
    case TShapeKind::Dot:
        copy->drawDotPath(centre, shape.Width() / 2);
        break;
    case TShapeKind::Other:
    case TShapeKind::Unknown:
        break;
    }
    return copy;
}
