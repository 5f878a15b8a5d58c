/*
 * Splits path data into separate line and Bezier shapes, in element order. The variable current
 * carries the end of one segment on as the start of the next, and add stamps the group id on each
 * shape before storing it. The blank shapes come from newShape, and the caller owns the result.
 */
#include "model/paths/ExplodePathData.h"

#include "model/shape/KV_Path.h"
#include "platform/PathData.h"

std::vector<std::unique_ptr<TKV_Path>> convertPathDataToShapes(const TPathData& data,
                                                               const TNewShape& newShape,
                                                               const TExplodeOptions& options)
{
    std::vector<std::unique_ptr<TKV_Path>> shapes;
    const auto add = [&](std::unique_ptr<TKV_Path> shape) {
        shape->setGroupID(options.groupId);
        shapes.push_back(std::move(shape));
    };
    const float scale = options.scale;
    const std::vector<TPathPoint>& points = data.elements();
    // Data that does not open with a MoveTo starts from the origin.
    TPointF current(0, 0);
    for (size_t i = 0; i < points.size(); ++i) {
        const TPathPoint& element = points[i];
        const TPointF point = element.Point * scale;
        switch (element.Kind) {
        case TPathPointKind::MoveTo:
            current = point;
            break;
        case TPathPointKind::LineTo: {
            std::unique_ptr<TKV_Path> line = newShape();
            line->drawLinePath(current, point);
            add(std::move(line));
            current = point;
            break;
        }
        // An incomplete triple adds no shape and leaves current where it was.
        case TPathPointKind::CurveTo: {
            // A cubic is three elements: both control points and the end.
            if (i + 2 >= points.size() || points[i + 1].Kind != TPathPointKind::CurveTo ||
                points[i + 2].Kind != TPathPointKind::CurveTo)
                break;
            const TPointF end = points[i + 2].Point * scale;
            std::unique_ptr<TKV_Path> curve = newShape();
            curve->drawBezierPath(current, point, points[i + 1].Point * scale, end);
            add(std::move(curve));
            current = end;
            // The loop's own increment makes the third step: a curve at 4, 5 and 6 continues at 7.
            i += 2;
            break;
        }
        // The point to return to is read from the Close element itself, not remembered from the
        // last MoveTo. Without keepClosingSide, current stays at the end of the last segment.
        case TPathPointKind::Close:
            if (!options.keepClosingSide)
                break;
            // A figure already back at its closing point gets no extra line.
            if (current != point) {
                std::unique_ptr<TKV_Path> side = newShape();
                side->drawLinePath(current, point);
                add(std::move(side));
            }
            current = point;
            break;
        }
    }
    return shapes;
}
