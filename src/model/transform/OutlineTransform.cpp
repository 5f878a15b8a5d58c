/*
 * Changes an outline directly and then derives the start, end and centre from its box, without
 * calling a builder.
 */
#include "model/transform/OutlineTransform.h"

#include "model/shape/KV_Path.h"

void transformOutlineAbout(TKV_Path& shape, const TPointF& centre, const TMatrix& m)
{
    // The leftmost matrix acts first, so `centre` sits at the origin when `m` is applied and stays
    // fixed under a pure turn or scaling.
    const TMatrix about = TMatrix::translation(-double(centre.x), -double(centre.y)) * m *
                          TMatrix::translation(centre.x, centre.y);
    shape.editData().ApplyMatrix(about);
}

void placeOnOutlineBox(TKV_Path& shape)
{
    shape.resetBoundary();
    const TRectF box = shape.getBoundary(false);
    const TPointF topLeft(box.Left, box.Top);
    const TPointF bottomRight(box.Right, box.Bottom);
    shape.setStartPt(topLeft);
    shape.setEndPt(bottomRight);
    shape.setCenter((topLeft + bottomRight) * 0.5f);
}
