/*
 * Writes one shape as path text, choosing the commands by the shape's kind. Lines and Bezier
 * curves are written straight from their stored points, while arcs and circles are first cut into
 * arc pieces that `arcPiecesText` turns into cubics. The coordinates written here go through
 * `pathTextPoint`, so the number format is set in one place. The shape passed in stays unchanged:
 * an arc is split on a copy, and a circle is rebuilt from new quarter arcs.
 */
#include "model/paths/PathText.h"

#include "model/geometry/Geometry.h"
#include "model/shape/KV_Path.h"
#include "platform/NumberText.h"

#include <memory>
#include <vector>

namespace {

constexpr int kDecimals = 4;

QString point(const TPointF& p)
{
    return pathTextPoint(p.x, p.y);
}

QString moveTo(const TPointF& p)
{
    return QStringLiteral("M") + point(p) + QLatin1Char(' ');
}

// One cubic of a BEZIER shape.
QString curveOf(const TKV_Path& curve)
{
    return QStringLiteral("C") + point(curve.BezierCp1()) + QLatin1Char(' ') +
           point(curve.BezierCp2()) + QLatin1Char(' ') + point(curve.EndPt()) + QLatin1Char(' ');
}

// Arc pieces of at most 90 degrees, each turned into a cubic, written one after the other.
QString arcPiecesText(std::vector<std::unique_ptr<TKV_Path>>& pieces, bool continuing)
{
    QString text;
    if (pieces.empty())
        return text;
    if (!continuing)
        text += moveTo(pieces.front()->StartPt());
    for (auto& piece : pieces) {
        piece->convertArcToBezier();
        text += curveOf(*piece);
    }
    return text;
}

QString arcText(const TKV_Path& arc, bool continuing)
{
    // Splitting and converting change a shape, so both work on a copy. The pieces `splitArc`
    // returns are written first and the copy itself last.
    std::unique_ptr<TKV_Path> last = arc.createCopy();
    std::vector<std::unique_ptr<TKV_Path>> pieces = last->splitArc();
    pieces.push_back(std::move(last));
    return arcPiecesText(pieces, continuing);
}

QString circleText(const TKV_Path& circle, bool continuing, bool closeCircle)
{
    const TPointF centre = circle.storedCenter();
    const TPointF radius(circle.Width() / 2, circle.Height() / 2);
    std::vector<std::unique_ptr<TKV_Path>> quarters;
    // Quarter turns from the left point: left to top, right, bottom and back to the left.
    TPointF from(centre.x - radius.x, centre.y);
    for (int i = 0; i < 4; ++i) {
        // With centre (10, 10) and width 4, `from` runs (8, 10), (10, 8), (12, 10), (10, 12). Each
        // quarter starts exactly where the one before ended.
        const TPointF to = rotatePoint(from, centre, 90);
        auto quarter = std::make_unique<TKV_Path>(circle.PalletIndex(), circle.Color(),
                                                  circle.Thickness(), circle.Dash(), -1);
        quarter->drawArcPath(centre, radius, from, to, 90);
        quarters.push_back(std::move(quarter));
        from = to;
    }
    QString text = arcPiecesText(quarters, continuing);
    if (closeCircle)
        text += QStringLiteral("z ");
    return text;
}

} // namespace

QString pathTextPoint(float x, float y)
{
    return numbertext::fixed(x, kDecimals) + QLatin1Char(',') + numbertext::fixed(y, kDecimals);
}

QString shapeToPathText(const TKV_Path& shape, bool continuing, bool closeCircle)
{
    switch (shape.Kind()) {
    case TShapeKind::Bezier:
        return (continuing ? QString() : moveTo(shape.StartPt())) + curveOf(shape);
    case TShapeKind::Line:
        return (continuing ? QString() : moveTo(shape.StartPt())) + QStringLiteral("L") +
               point(shape.EndPt()) + QLatin1Char(' ');
    case TShapeKind::Arc:
        return arcText(shape, continuing);
    case TShapeKind::Ellipse:
        // Sizes at most 0.01 apart pass, so 10 by 10.005 is a circle; 10 by 12 gives its outline
        // text, which ignores both flags.
        if (shape.hasCircleSize())
            return circleText(shape, continuing, closeCircle);
        break;
    default:
        break;
    }
    return shape.Data().Data();
}
