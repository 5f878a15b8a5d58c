/*
 * Scales a shape by moving its defining points with scalePoint and drawing it again with sizes
 * multiplied per axis. canScale is asked first, so a refused shape is never redrawn. Templates and
 * texts have their stored outline scaled by scalePathData instead.
 */
#include "model/transform/ShapeScaling.h"

#include "model/shape/KV_Path.h"
#include "model/transform/HoleRebuild.h"
#include "model/transform/OutlineTransform.h"

TPointF scalePoint(const TPointF& point, const TPointF& centre, float sx, float sy)
{
    // The centre is the fixed point: with centre.x 10 and sx 1.5, x = 14 goes to 10 + 1.5 * 4 =
    // 16.
    return {centre.x + sx * (point.x - centre.x), centre.y + sy * (point.y - centre.y)};
}

bool canScale(const TKV_Path& shape, bool holesOnly)
{
    switch (shape.Kind()) {
    case TShapeKind::Hole:
        return !holesOnly;
    case TShapeKind::Unknown:
        return false;
    // A kind added later answers true here, so it also needs its own case in scaleShape.
    default:
        return true;
    }
}

void scaleShape(TKV_Path& shape, const TPointF& centre, float sx, float sy, bool holesOnly)
{
    if (!canScale(shape, holesOnly))
        return;
    const auto scale = [&](const TPointF& p) { return scalePoint(p, centre, sx, sy); };
    switch (shape.Kind()) {
    case TShapeKind::Line:
        shape.drawLinePath(scale(shape.StartPt()), scale(shape.EndPt()));
        break;
    case TShapeKind::Bezier:
        shape.drawBezierPath(scale(shape.StartPt()), scale(shape.BezierCp1()),
                             scale(shape.BezierCp2()), scale(shape.EndPt()));
        break;
    case TShapeKind::Arc:
        // For an arc, Width and Height are radii. The sweep keeps its sign, which fits positive
        // factors: they do not mirror the arc.
        shape.drawArcPath(scale(shape.storedCenter()), {sx * shape.Width(), sy * shape.Height()},
                          scale(shape.StartPt()), scale(shape.EndPt()), shape.SweepAngle());
        break;
    case TShapeKind::Ellipse:
        shape.drawEllipsePath(scale(shape.storedCenter()), sx * shape.Width(),
                              sy * shape.Height());
        break;
    case TShapeKind::Dot:
        shape.drawDotPath(scale(shape.storedCenter()), shape.Width() / 2);
        break;
    case TShapeKind::Hole:
        rebuildHole(shape, scale(shape.storedCenter()), shape.Rotation());
        break;
    case TShapeKind::Other:
        // A MandalaID below 1 means the template belongs to no set.
        scalePathData(shape, shape.MandalaID() < 1 ? centre : shape.GetCenter(), sx, sy);
        break;
    case TShapeKind::Text:
        scalePathData(shape, centre, sx, sy);
        // The mean gives one size for two factors: 12 scaled by 1.5 and 0.5 stays 12.
        shape.setFontSize(shape.FontSize() * (sx + sy) / 2);
        break;
    case TShapeKind::Unknown:
        break;
    }
}

void scalePathData(TKV_Path& shape, const TPointF& centre, float sx, float sy)
{
    if (!shape.is(TShapeKind::Other) && !shape.is(TShapeKind::Text))
        return;
    transformOutlineAbout(shape, centre, TMatrix::scaling(sx, sy));
    // Must follow the transform, because start, end and centre are taken from the scaled box.
    placeOnOutlineBox(shape);
}
