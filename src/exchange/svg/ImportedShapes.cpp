/*
 * Turns parsed SVG content into free-standing shapes and offers the checks and measurements an
 * import needs around that step. The order matters: content limits are tested first, then shapes
 * are built, tested for finite values, measured and scaled. Scaling can overflow, so the finite
 * test is worth repeating after it. The shapes are owned by the vector throughout, and nothing
 * here touches a document.
 */
#include "exchange/svg/ImportedShapes.h"

#include "model/drawing/DrawingLimits.h"
#include "model/geometry/CurveExtent.h"
#include "model/paths/ExplodePathData.h"
#include "model/shape/KV_Path.h"
#include "model/transform/ShapeScaling.h"

#include <cmath>

namespace {

std::unique_ptr<TKV_Path> templatePath(const TPathData& data, int groupId,
                                       const TNewShape& newShape)
{
    std::unique_ptr<TKV_Path> shape = newShape();
    shape->setShapeType(shapetype::Other);
    shape->setData(data);
    shape->setGroupID(groupId);
    // The returned box is ignored; the call is made for its effect on the shape, after type and
    // data are set.
    shape->getBoundary(true);
    return shape;
}

} // namespace

std::vector<std::unique_ptr<TKV_Path>> buildImportedShapes(const TSvgContent& content, bool explode,
                                                           const TNewShape& newShape)
{
    std::vector<std::unique_ptr<TKV_Path>> shapes;
    for (const TSvgContent::TEllipse& ellipse : content.ellipses) {
        std::unique_ptr<TKV_Path> shape = newShape();
        // Takes full width and height, not radii: radii 3 and 2 are passed as 6 and 4.
        shape->drawEllipsePath(ellipse.center, 2 * ellipse.radiusX, 2 * ellipse.radiusY);
        shape->setGroupID(ellipse.groupId);
        shapes.push_back(std::move(shape));
    }
    for (const TSvgContent::TPath& path : content.paths) {
        if (!explode) {
            shapes.push_back(templatePath(path.data, path.groupId, newShape));
            continue;
        }
        TExplodeOptions options;
        options.groupId = path.groupId;
        options.keepClosingSide = true;
        for (std::unique_ptr<TKV_Path>& piece :
             convertPathDataToShapes(path.data, newShape, options))
            shapes.push_back(std::move(piece));
    }
    return shapes;
}

TRectF drawnExtentOfShapes(const std::vector<std::unique_ptr<TKV_Path>>& shapes)
{
    // Starts without a box instead of an empty one at the origin, which would be united with the
    // rest: a line from x = 10 to x = 20 would then measure 20 wide, not 10.
    std::optional<TRectF> extent;
    const auto add = [&extent](const TRectF& box) { extent = extent ? extent->united(box) : box; };
    for (const std::unique_ptr<TKV_Path>& shape : shapes) {
        switch (shape->Kind()) {
        // Control points usually lie outside the curve. From (0, 0) to (3, 0) with control points
        // (0, 4) and (3, 4), the curve rises only to y = 3.
        case TShapeKind::Bezier:
            add(cubicBezierExtent(shape->StartPt(), shape->BezierCp1(), shape->BezierCp2(),
                                  shape->EndPt()));
            break;
        case TShapeKind::Ellipse: {
            // The import's ellipses are never turned.
            const TPointF half(shape->Width() / 2, shape->Height() / 2);
            // Centre (5, 5) with width 6 and height 4 gives the box from (2, 3) to (8, 7).
            add(TRectF::fromPoints(shape->storedCenter() - half, shape->storedCenter() + half));
            break;
        }
        default: // lines and template paths: their path data is what they draw
            // Data that draws nothing yields no box and leaves the extent as it was.
            if (const std::optional<TRectF> box = drawnExtentOf(shape->Data()))
                add(*box);
            break;
        }
    }
    return extent.value_or(TRectF());
}

void scaleImportedShapes(const std::vector<std::unique_ptr<TKV_Path>>& shapes,
                         const TPointF& centre, double factor)
{
    // One factor for both axes keeps circles round. It is narrowed to single precision here, so a
    // very large one can become infinite.
    for (const std::unique_ptr<TKV_Path>& shape : shapes)
        scaleShape(*shape, centre, float(factor), float(factor), false);
}

bool liesWithinAnyDrawing(const TSvgContent& content)
{
    for (const TSvgContent::TEllipse& ellipse : content.ellipses) {
        // Tests the farthest reach from the origin on each axis: centre x = -30 with radius 5
        // reaches 35. The sum is made in double precision, where two large floats cannot overflow.
        if (!liesWithinAnyDrawing(std::fabs(double(ellipse.center.x)) + double(ellipse.radiusX)) ||
            !liesWithinAnyDrawing(std::fabs(double(ellipse.center.y)) + double(ellipse.radiusY)))
            return false;
    }
    for (const TSvgContent::TPath& path : content.paths)
        if (!liesWithinAnyDrawing(path.data))
            return false;
    return true;
}

bool areFinite(const std::vector<std::unique_ptr<TKV_Path>>& shapes)
{
    for (const std::unique_ptr<TKV_Path>& shape : shapes) {
        // Width and height are tested as well as the points, since a shape's size can overflow on
        // its own.
        if (!shape->Data().isFinite() || !shape->StartPt().isFinite() ||
            !shape->EndPt().isFinite() || !std::isfinite(shape->Width()) ||
            !std::isfinite(shape->Height()))
            return false;
    }
    return true;
}
