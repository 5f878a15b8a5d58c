/*
 * Moves one shape by choosing a branch on its kind: kinds with a builder of their own are drawn
 * again from shifted points, while texts and free outlines have their path data translated in
 * place. The mandala centre follows after the switch.
 */
#include "editor/selection/ShapeMoves.h"

#include "editor/Editor.h"
#include "editor/view/DisplayToggles.h"
#include "model/shape/KV_Path.h"

void moveShape(TEditor& editor, TKV_Path& shape, const TPointF& d)
{
    switch (shape.Kind()) {
    case TShapeKind::Line:
        shape.drawLinePath(shape.StartPt() + d, shape.EndPt() + d);
        break;
    case TShapeKind::Bezier:
        shape.drawBezierPath(shape.StartPt() + d, shape.BezierCp1() + d, shape.BezierCp2() + d,
                             shape.EndPt() + d);
        break;
    case TShapeKind::Ellipse:
        // Only positions take the offset; sizes go back in unchanged, as do angles in the branches
        // below.
        shape.drawEllipsePath(shape.GetCenter() + d, shape.Width(), shape.Height());
        break;
    case TShapeKind::Dot:
        shape.drawDotPath(shape.StartPt() + d,
                          editor.Display().BackgroundColors().StrokeDefs.DotRadius);
        break;
    case TShapeKind::Hole:
        shape.createStichPath(shape.StartPt() + d, shape.StitchInversed(), shape.PrickingIron(),
                              shape.Rotation(), 0);
        break;
    case TShapeKind::Arc:
        shape.drawArcPath(shape.GetCenter() + d, {shape.Width(), shape.Height()},
                          shape.StartPt() + d, shape.EndPt() + d, shape.SweepAngle());
        break;
    case TShapeKind::Text:
        shape.editData().Translate(d.x, d.y);
        shape.setStartPt(shape.StartPt() + d);
        shape.setEndPt(shape.EndPt() + d);
        break;
    case TShapeKind::Other:
        shape.editData().Translate(d.x, d.y);
        shape.getBoundary(true);
        break;
    case TShapeKind::Unknown:
        // Returning instead of breaking also skips the centre update below, so a shape that did
        // not move leaves its set's centre alone.
        return;
    }
    if (shape.MandalaID() > 0)
        shape.setMandalaCenter(shape.MandalaCenter() + d);
}
