/*
 * Turns a shape by reading its defining points, turning them and drawing the shape again under the
 * same object. canRotate gates rotateShape, so a refused shape is left before anything is drawn.
 * Templates and texts have no few defining points to redraw from, so they go through
 * rotatePathData, which turns the stored outline.
 */
#include "model/transform/ShapeRotation.h"

#include "model/geometry/Geometry.h"
#include "model/shape/KV_Path.h"
#include "model/transform/HoleRebuild.h"
#include "model/transform/OutlineTransform.h"

#include <numbers>

bool canRotate(const TKV_Path& shape, bool holesOnly)
{
    switch (shape.Kind()) {
    case TShapeKind::Line:
    case TShapeKind::Bezier:
    case TShapeKind::Ellipse:
    case TShapeKind::Dot:
    case TShapeKind::Other:
    case TShapeKind::Text:
        return true;
    case TShapeKind::Arc:
        // An arc is redrawn from a centre and two axis-parallel radii, which cannot express a
        // tilted ellipse.
        return shape.hasCircleSize();
    case TShapeKind::Hole:
        return !holesOnly || shape.PrickingIron() != nullptr;
    case TShapeKind::Unknown:
        return false;
    }
    // Reached only by a value outside the listed kinds.
    return false;
}

void rotateShape(TKV_Path& shape, const TPointF& centre, float angle, bool holesOnly)
{
    if (!canRotate(shape, holesOnly))
        return;
    const auto turn = [&](const TPointF& p) { return rotatePoint(p, centre, angle); };
    switch (shape.Kind()) {
    case TShapeKind::Line:
        shape.drawLinePath(turn(shape.StartPt()), turn(shape.EndPt()));
        break;
    case TShapeKind::Bezier:
        shape.drawBezierPath(turn(shape.StartPt()), turn(shape.BezierCp1()),
                             turn(shape.BezierCp2()), turn(shape.EndPt()));
        break;
    case TShapeKind::Arc:
        // Turning changes neither lengths nor direction, so radii and sweep pass through
        // unchanged.
        shape.drawArcPath(turn(shape.storedCenter()), {shape.Width(), shape.Height()},
                          turn(shape.StartPt()), turn(shape.EndPt()), shape.SweepAngle());
        break;
    case TShapeKind::Ellipse:
        // Width and height are not swapped: a 10 by 4 ellipse turned by 90 degrees is still 10
        // wide.
        shape.drawEllipsePath(turn(shape.storedCenter()), shape.Width(), shape.Height());
        break;
    case TShapeKind::Dot:
        // Width is the diameter, while the dot is drawn from its radius.
        shape.drawDotPath(turn(shape.storedCenter()), shape.Width() / 2);
        break;
    case TShapeKind::Hole: {
        const TPointF at = holesOnly ? shape.storedCenter() : turn(shape.storedCenter());
        rebuildHole(shape, at, shape.Rotation() + angle);
        break;
    }
    case TShapeKind::Other:
    case TShapeKind::Text:
        rotatePathData(shape, centre, angle);
        // The sum is passed on unreduced: 350 turned by 20 passes 370.
        shape.SetRotation(shape.Rotation() + angle);
        break;
    case TShapeKind::Unknown:
        break;
    }
}

void rotatePathData(TKV_Path& shape, const TPointF& centre, float angle)
{
    if (!shape.is(TShapeKind::Other) && !shape.is(TShapeKind::Text))
        return;
    // The matrix takes radians: 90 degrees becomes pi / 2.
    transformOutlineAbout(shape, centre,
                          TMatrix::rotation(double(angle) * std::numbers::pi / 180.0));
    // Must follow the transform, since the box is that of the turned outline.
    placeOnOutlineBox(shape);
}
