/*
 * Flips a shape in place, left to right or top to bottom, about a centre. Shapes defined by points
 * are redrawn by their own builders, holes are rebuilt and templates have their outline scaled by
 * -1 along one axis. The mirrored points are computed before a builder starts, so it can safely
 * overwrite the shape they came from. Kinds that canFlip refuses pass through unchanged.
 */
#include "model/transform/ShapeFlip.h"

#include "model/shape/KV_Path.h"
#include "model/transform/HoleRebuild.h"
#include "model/transform/OutlineTransform.h"

TPointF mirrorPoint(const TPointF& point, const TPointF& centre, bool horizontally)
{
    // With the centre at x = 10, a point at x = 13 goes to 7.
    if (horizontally)
        return {2 * centre.x - point.x, point.y};
    return {point.x, 2 * centre.y - point.y};
}

bool canFlip(const TKV_Path& shape)
{
    return !shape.is(TShapeKind::Text) && !shape.is(TShapeKind::Unknown);
}

void flipShape(TKV_Path& shape, const TPointF& centre, bool horizontally, float dotRadius)
{
    const auto mirror = [&](const TPointF& p) { return mirrorPoint(p, centre, horizontally); };
    switch (shape.Kind()) {
    case TShapeKind::Line:
        shape.drawLinePath(mirror(shape.StartPt()), mirror(shape.EndPt()));
        break;
    case TShapeKind::Bezier:
        shape.drawBezierPath(mirror(shape.StartPt()), mirror(shape.BezierCp1()),
                             mirror(shape.BezierCp2()), mirror(shape.EndPt()));
        break;
    case TShapeKind::Ellipse:
        shape.drawEllipsePath(mirror(shape.storedCenter()), shape.Width(), shape.Height());
        break;
    case TShapeKind::Dot:
        // The radius comes from the caller, not from the dot's present width.
        shape.drawDotPath(mirror(shape.storedCenter()), dotRadius);
        break;
    case TShapeKind::Arc:
        shape.drawArcPath(mirror(shape.storedCenter()), {shape.Width(), shape.Height()},
                          mirror(shape.StartPt()), mirror(shape.EndPt()), -shape.SweepAngle());
        break;
    case TShapeKind::Hole: {
        const float r = normalizedDegrees(shape.Rotation());
        // 30 becomes 150 horizontally and 330 vertically. A horizontal flip of 270 gives -90,
        // hence the second normalizing.
        const float flipped = horizontally ? 180 - r : 360 - r;
        rebuildHole(shape, mirror(shape.storedCenter()), normalizedDegrees(flipped));
        break;
    }
    case TShapeKind::Other:
        transformOutlineAbout(shape, centre,
                              horizontally ? TMatrix::scaling(-1, 1) : TMatrix::scaling(1, -1));
        shape.resetBoundary();
        break;
    case TShapeKind::Text:
    case TShapeKind::Unknown:
        break;
    }
}
