/*
 * Computes the golden and white-silver figures by repeating one step: draw a piece, shrink the
 * length, move and turn to the next corner. Positions start at the origin for the guides and at
 * the caller's circle for the spiral. The guide makers return loose shapes, which joinIntoTemplate
 * merges through their path text and moves into place, while goldenSpiralArcs returns bare arc
 * data and creates no shapes.
 */
#include "generators/ratio/RatioGuides.h"

#include "model/geometry/Geometry.h"
#include "model/paths/PathText.h"
#include "model/paths/ShapesToPath.h"
#include "model/shape/KV_Path.h"
#include "platform/NumberText.h"

#include <QStringList>
#include <cmath>

namespace {

// Shared by both guides and the spiral. With a start of 50 the tenth golden square has a side of
// about 0.66.
constexpr int kGuideSteps = 10;

std::unique_ptr<TKV_Path> guideLine(const TNewShape& newShape, const TPointF& a, const TPointF& b)
{
    std::unique_ptr<TKV_Path> line = newShape();
    line->drawLinePath(a, b);
    return line;
}

// The next side of the golden guide and spiral: sqrt(l * (l / 4) + l * l) - l / 2, that is
// l * (sqrt 5 - 1) / 2, in single precision as the figures are kept.
float goldenStep(float l)
{
    // For l = 50 this gives 30.9, then 19.1; two successive results add up to the length before
    // them, which is why the squares fit together.
    return std::sqrt(l * (0.5f * 0.5f * l) + l * l) - l / 2;
}

} // namespace

std::optional<float> parseGuideSize(const QString& text)
{
    const std::optional<double> value = numbertext::parse(text);
    // Tested after narrowing to float: 1e-50 is positive as a double but becomes 0 and is refused.
    // Written as !(x > 0) so that NaN fails too.
    if (!value || !std::isfinite(float(*value)) || !(float(*value) > 0))
        return std::nullopt;
    return float(*value);
}

std::vector<std::unique_ptr<TKV_Path>> makeGoldenRatioPieces(float size, const TNewShape& newShape)
{
    std::vector<std::unique_ptr<TKV_Path>> pieces;
    float l = size;
    TPointF p{0, 0};
    TPointF o = p + TPointF{l, 0};
    for (int i = 0; i < kGuideSteps; ++i) {
        // With size 50, p = (0, 0) turns about o = (50, 0) to e = (50, -50); the fourth corner q
        // is then (0, -50).
        const TPointF e = rotatePoint(p, o, 90);
        std::unique_ptr<TKV_Path> arc = newShape();
        arc->drawArcPath(o, {l, l}, p, e, 90);
        pieces.push_back(std::move(arc));
        const TPointF q = p + e - o;
        pieces.push_back(guideLine(newShape, p, o));
        pieces.push_back(guideLine(newShape, e, o));
        pieces.push_back(guideLine(newShape, q, p));
        pieces.push_back(guideLine(newShape, q, e));
        l = goldenStep(l);
        // The new centre lies on the line from e back to the old centre, so the arcs meet without
        // a kink. In the example it is (50, -19.1). It needs the old o, and p may change only
        // afterwards.
        o = e + calcUnitVector(e, o) * l;
        p = e;
    }
    return pieces;
}

std::vector<std::unique_ptr<TKV_Path>> makeWhiteSilverRatioPieces(float size,
                                                                  const TNewShape& newShape)
{
    std::vector<std::unique_ptr<TKV_Path>> pieces;
    float s = size;
    TPointF p{0, 0};
    TPointF u{1, 0};
    TPointF v{0, 1};
    for (int i = 0; i < kGuideSteps; ++i) {
        // For s = 50, d is 70.71, so the rectangle measures 35.36 along u and 50 along v. The next
        // s is that 35.36.
        const float d = std::sqrt(2.0f) * s;
        const TPointF h = u * d / 2;
        const TPointF b = v * s;
        const TPointF g = h + b;
        pieces.push_back(guideLine(newShape, p, p + g));
        pieces.push_back(guideLine(newShape, p, p + h));
        pieces.push_back(guideLine(newShape, p, p + b));
        pieces.push_back(guideLine(newShape, p + h, p + g));
        pieces.push_back(guideLine(newShape, p + b, p + g));
        u = rotateUnitVector(u, -90);
        v = rotateUnitVector(v, -90);
        p = p + g;
        s = d / 2;
    }
    return pieces;
}

std::unique_ptr<TKV_Path> joinIntoTemplate(const std::vector<std::unique_ptr<TKV_Path>>& pieces,
                                           const TNewShape& newShape, const TPointF& topLeft)
{
    QStringList entries;
    for (const auto& piece : pieces)
        entries << shapeToPathText(*piece, false, false).trimmed();
    std::unique_ptr<TKV_Path> path = templateFromPathText(entries.join(u' '), newShape);
    const TRectF box = path->getBoundary(false);
    // Moves the box corner, not the origin, onto topLeft: a golden guide of size 50 has its box at
    // (0, -50), so a target of (30, 30) shifts it by (30, 80).
    path->editData().Translate(topLeft.x - box.Left, topLeft.y - box.Top);
    // Called for its effect alone, after the points have moved; the box read above belongs to the
    // old position.
    path->getBoundary(true);
    return path;
}

std::vector<TSpiralArc> goldenSpiralArcs(TPointF centre, TPointF start, float radius, float step)
{
    std::vector<TSpiralArc> arcs;
    float r = radius;
    TPointF m = centre;
    TPointF s = start;
    for (int i = 0; i < kGuideSteps; ++i) {
        // The end comes from turning the start about the centre, while radius only sets the stored
        // value and the next step. The caller must therefore pass a start that lies at that radius
        // from the centre.
        const TPointF e = rotatePoint(s, m, step);
        arcs.push_back({m, r, s, e, step});
        r = goldenStep(r);
        m = e + calcUnitVector(e, m) * r;
        s = e;
    }
    return arcs;
}
