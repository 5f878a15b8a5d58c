#pragma once

#include "platform/PointF.h"

#include <memory>

class TKV_Path;

// The reflection across the infinite line through two points of the drawing.
class TLineMirror {
  public:
    // An axis that is (nearly) vertical mirrors exactly: x' = 2 x_axis - x, y unchanged.
    TLineMirror(const TPointF& axisStart, const TPointF& axisEnd);

    // False for an axis of no length, which has no direction to mirror across.
    bool isValid() const { return FValid; }
    // The point mirrored: the foot of its perpendicular on the axis, reflected through.
    TPointF mirror(const TPointF& p) const;
    // The turn of a stitching hole at `rotation` degrees once mirrored: 2 phi - rotation for an
    // axis at angle phi, in 0..360.
    float mirrorRotation(float rotation) const;

  private:
    TPointF FStart;
    double FUx = 0;
    double FUy = 0;
    bool FValid = false;
};

// The mirror image of `shape` as a new, unnumbered shape with the source's pen and fields,
// rebuilt by type: lines, Bezier curves, ellipses, arcs (sweep negated), dots and holes at their
// mirrored points; a text is turned by 180 degrees at its mirrored start so that it stays
// readable; a template keeps the source's geometry.
std::unique_ptr<TKV_Path> mirroredCopy(TKV_Path& shape, const TLineMirror& mirror);
