/*
 * Reflects the points that define a shape and hands them to the creator functions for mandala
 * copies, which build the whole new set from that one image. The source shape is only read.
 * Because the axis is the middle line of the shape's own section, the two boundary rays swap
 * places and a point inside the section stays inside it.
 */
#include "editor/mandala/MandalaMirror.h"

#include "editor/mandala/MandalaUpdate.h"
#include "model/shape/KV_Path.h"

int mirrorMandalaItem(const TMandalaTarget& target, const TKV_Path& shape)
{
    if (!isValidMandalaMember(shape))
        return 0;
    const TMandalaGrid grid{shape.MandalaCenter(), shape.NumMandalaSections(),
                            shape.MandalaRotation()};
    // With 6 sections, rotation 0 and section 1, the boundaries lie at 60 and 120 degrees and the
    // middle at 90. Round a centre of (0, 0) the point (3, 5) then becomes (-3, 5).
    const TPointF middle =
        mandalaSectionMiddle(grid.NumSections, shape.MandalaSectionID(), grid.Rotation);
    const auto mirror = [&](const TPointF& p) { return mirrorAcrossLine(p, grid.Center, middle); };
    const TMandalaPen pen{shape.PalletIndex(), shape.Color(), shape.Thickness(), shape.Dash()};
    switch (shape.Kind()) {
    case TShapeKind::Line:
        return createMandalaLineCopies(target, grid, mirror(shape.StartPt()), mirror(shape.EndPt()),
                                       pen, false);
    case TShapeKind::Bezier:
        return createMandalaBezierCopies(target, grid, mirror(shape.StartPt()),
                                         mirror(shape.BezierCp1()), mirror(shape.EndPt()),
                                         mirror(shape.BezierCp2()), pen, false);
    case TShapeKind::Ellipse: {
        // The image is drawn into a copy that serves as the template, so the original keeps its
        // outline.
        auto copy = shape.createCopy();
        copy->SetSelected(false);
        copy->drawEllipsePath(mirror(shape.storedCenter()), shape.Width(), shape.Height());
        return createMandalaEllipseCopies(target, grid, *copy, false);
    }
    case TShapeKind::Arc: {
        auto copy = shape.createCopy();
        copy->SetSelected(false);
        // Mirroring reverses the direction of travel, so the sweep changes sign: 90 degrees from
        // start to end becomes -90. With the old sign the arc would run the wrong way round
        // between the mirrored points.
        copy->drawArcPath(mirror(shape.storedCenter()), {shape.Width(), shape.Height()},
                          mirror(shape.StartPt()), mirror(shape.EndPt()), -shape.SweepAngle());
        return createMandalaArcCopies(target, grid, *copy, false);
    }
    default:
        return 0;
    }
}
