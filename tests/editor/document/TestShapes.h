#pragma once

#include "model/drawing/ShapeList.h"
#include "model/geometry/Geometry.h"
#include "model/intersections/Intersection.h"
#include "model/shape/KV_Path.h"

#include <memory>
#include <random>
#include <set>
#include <tuple>

// Shapes and drawings for the intersection tests. Shapes are made without an id (-1); a drawing
// numbers them as they come.
namespace testshapes {

using TShape = std::unique_ptr<TKV_Path>;

inline TShape newShape()
{
    return std::make_unique<TKV_Path>(0, 0xFF000000u, 0.3f, TStrokeDash::Solid, -1);
}

inline TShape line(TPointF a, TPointF b)
{
    auto s = newShape();
    s->drawLinePath(a, b);
    return s;
}

// A circle as the ellipse tool draws it (width and height are the diameter).
inline TShape circle(TPointF center, float radius)
{
    auto s = newShape();
    s->drawEllipsePath(center, 2 * radius, 2 * radius);
    return s;
}

// An arc from the point at startAngle (degrees, clockwise on screen from the right).
inline TShape arc(TPointF center, float radius, float startAngle, float sweep)
{
    const TPointF start = rotatePointAround({center.x + radius, center.y}, center, startAngle);
    const TPointF end = rotatePointAround(start, center, sweep);
    auto s = newShape();
    s->drawArcPath(center, {radius, radius}, start, end, sweep);
    return s;
}

inline TShape bezier(TPointF a, TPointF c1, TPointF c2, TPointF b)
{
    auto s = newShape();
    s->drawBezierPath(a, c1, c2, b);
    return s;
}

inline TShape dot(TPointF center)
{
    auto s = newShape();
    s->drawDotPath(center, 0.5f);
    return s;
}

inline TShape dimensionLine(TPointF a, TPointF b)
{
    auto s = line(a, b);
    s->setIsDimensionLine(true);
    return s;
}

// Appends the shape with the next free id (its position + 1) and returns it.
inline TKV_Path* addTo(TShapeList& drawing, TShape shape, int layer = 0)
{
    shape->updateId(drawing.Count() + 1);
    TKV_Path* added = shape.get();
    drawing.add(std::move(shape), layer);
    return added;
}

// Lines, arcs, Beziers, circles, ellipses, dots and dimension lines on a 2 mm grid in a 40 mm
// square, so that ends coincide, lie on circles, touch them and come within 0.1 mm of other
// shapes; a few lines span the whole square. Every fifth shape lies on an independent layer,
// every seventh on a hidden one.
inline void fillDenseDrawing(TShapeList& drawing, int shapeCount, unsigned seed)
{
    const int independent = drawing.addLayer(-1, {}, true);
    drawing.setIsIndependentLayer(independent, true);
    const int hidden = drawing.addLayer(-1, {}, true);
    drawing.setLayerVisible(hidden, false);
    std::mt19937 random(seed);
    const auto coordinate = [&random] { return float(int(random() % 21u)) * 2.0f; };
    const auto point = [&] { return TPointF(coordinate(), coordinate()); };
    for (int k = 1; k <= shapeCount; ++k) {
        const TPointF a = point();
        const float r = float(1 + random() % 10u);
        TShape s;
        switch (random() % 9u) {
        case 0:
        case 1:
            s = line(a, point());
            break;
        case 2: // tangent to, or ending on, a circle of whole radius about a grid point
            s = line({a.x - 3, a.y + r}, {a.x + 3 * float(random() % 2u), a.y + r});
            break;
        case 3:
            s = arc(a, r, float(int(random() % 8u) * 45), float(int(random() % 12u) * 45) - 270);
            break;
        case 4:
            s = bezier(a, point(), point(), point());
            break;
        case 5:
            s = circle(a, r);
            break;
        case 6:
            s = newShape();
            s->drawEllipsePath(a, 2 * r, r);
            break;
        case 7:
            s = k % 2 ? dot(a) : dimensionLine(a, point());
            break;
        case 8:
            s = k % 3 ? line(a, point()) : line({-1, a.y}, {41, a.y + 1});
            break;
        }
        addTo(drawing, std::move(s), k % 5 == 0 ? independent : k % 7 == 0 ? hidden : 0);
    }
}

// A record as a comparable value: both ids (lower first), the point and the crossing flag.
using TRecordKey = std::tuple<int, int, float, float, bool>;

inline TRecordKey keyOf(const TIntersection& r)
{
    return {std::min(r.PathID1, r.PathID2), std::max(r.PathID1, r.PathID2),
            roundToHundredth(r.Point.x), roundToHundredth(r.Point.y), r.IsCrossing};
}

inline std::set<TRecordKey> keysOf(const TIntersections& list)
{
    std::set<TRecordKey> keys;
    for (const TIntersection& r : list)
        keys.insert(keyOf(r));
    return keys;
}

// The same records, field for field, in the same order.
inline bool sameRecords(const TIntersections& a, const TIntersections& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const TIntersection& x, const TIntersection& y) {
                          return x.Point.isExactly(y.Point) && x.PathID1 == y.PathID1 &&
                                 x.PathID2 == y.PathID2 && x.IsCrossing == y.IsCrossing;
                      });
}

} // namespace testshapes
