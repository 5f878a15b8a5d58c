/*
 * Builds the cutting lines of a jigsaw puzzle from a seeded random generator. makeJigsawLines
 * makes each edge at the origin with makeJigsawEdge, moves it to its grid point and then gathers
 * the edges into rows and columns; flattenJigsawLine can merge such a line into one path. An edge
 * is two neck curves from makeJigsawTab, the second mirrored, joined by an arc. The generator is
 * shared state: the order and number of draws decide the puzzle, so changing either gives another
 * puzzle for the same seed.
 */
#include "generators/jigsaw/Jigsaw.h"

#include "model/geometry/Geometry.h"
#include "model/shape/KV_Path.h"
#include "model/transform/ShapeRotation.h"
#include "platform/Random.h"

#include <QString>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Shares of the piece length: the loop's radius and how far its centre lies off the edge.
constexpr float kRadiusFactor = 0.15f;
// Slightly more than the radius share, so the loop stays clear of the edge's base line: for a 30
// mm piece the centre is 5 mm away and the radius 4.5 mm.
constexpr float kOffsetFactor = 1.0f / 6;
// Palette entry #37 draws the flattened rows and columns.
constexpr int kFlattenedPallet = 36;

// Redraws the shape from its moved points; kinds other than these three are left where they are.
void translateEdgeShape(TKV_Path& shape, const TPointF& d)
{
    if (shape.is(TShapeKind::Bezier)) {
        shape.drawBezierPath(shape.StartPt() + d, shape.BezierCp1() + d, shape.BezierCp2() + d,
                             shape.EndPt() + d);
    } else if (shape.is(TShapeKind::Arc)) {
        shape.drawArcPath(shape.storedCenter() + d, {shape.Width(), shape.Height()},
                          shape.StartPt() + d, shape.EndPt() + d, shape.SweepAngle());
    } else if (shape.is(TShapeKind::Line)) {
        shape.drawLinePath(shape.StartPt() + d, shape.EndPt() + d);
    }
}

void moveJigsawEdge(TJigsawEdge& edge, const TPointF& d)
{
    translateEdgeShape(*edge.FBezier1, d);
    translateEdgeShape(*edge.FBezier2, d);
    translateEdgeShape(*edge.FLoop, d);
}

TPointF negatedY(const TPointF& p)
{
    return {p.x, -p.y};
}

} // namespace

float makeJigsawTab(TRandom& random, const TPointF& c, TKV_Path& shape, float len, float r)
{
    // Four random draws follow, each in its own statement, which fixes their order. The angle is
    // 40 degrees give or take 5.
    const float angle = float(random.randomReal() * 10 - 5 + 40);
    // The neck ends on the loop's circle, at the point facing the base line turned by the angle
    // about the centre.
    const TPointF p = rotatePoint(c + TPointF{0, r}, c, angle);
    const TPointF t = rotateUnitVector(calcUnitVector(c, p), -90);
    // Handle length along the circle's tangent, 1.05 to 1.15 times the radius, so the neck runs
    // smoothly into the loop.
    const float k = float(r + r * (random.randomReal() * 0.1 + 0.05));
    const float m = float((random.randomReal() * 0.1 + 0.05) * len);
    const float w = float((random.randomReal() * 0.2 + 0.2) * len);
    // The first handle has a positive y while the loop's centre has a negative one, so the curve
    // dips away from the knob before it turns into the neck.
    shape.drawBezierPath({0, 0}, {w, m}, p + t * k, p);
    return angle;
}

void mirrorBezierX(TKV_Path& shape, bool reverse, float x0)
{
    const auto mirrored = [x0](const TPointF& p) { return TPointF{x0 - p.x, p.y}; };
    // All four points are read before the shape is redrawn, since drawing replaces them.
    const TPointF st = mirrored(shape.StartPt());
    const TPointF cp1 = mirrored(shape.BezierCp1());
    const TPointF cp2 = mirrored(shape.BezierCp2());
    const TPointF ep = mirrored(shape.EndPt());
    if (reverse)
        shape.drawBezierPath(ep, cp2, cp1, st);
    else
        shape.drawBezierPath(st, cp1, cp2, ep);
}

void flipBezierY(TKV_Path& shape)
{
    shape.drawBezierPath(negatedY(shape.StartPt()), negatedY(shape.BezierCp1()),
                         negatedY(shape.BezierCp2()), negatedY(shape.EndPt()));
}

void flipArcY(TKV_Path& shape)
{
    // A mirror image turns the other way round, hence the negated sweep.
    shape.drawArcPath(negatedY(shape.storedCenter()), {shape.Width(), shape.Height()},
                      negatedY(shape.StartPt()), negatedY(shape.EndPt()), -shape.SweepAngle());
}

TJigsawEdge makeJigsawEdge(TRandom& random, bool vertical, float len, float radiusFactor,
                           float offsetFactor, const TNewShape& newShape)
{
    TJigsawEdge edge{newShape(), newShape(), newShape()};
    const TPointF c{len / 2, -len * offsetFactor};
    const float r = len * radiusFactor;
    const float a1 = makeJigsawTab(random, c, *edge.FBezier1, len, r);
    const float a2 = makeJigsawTab(random, c, *edge.FBezier2, len, r);
    // Both necks are made from the left end. Mirroring moves the second to the right end, and
    // reversing it makes it run from the loop to (len, 0), so the edge reads from left to right.
    mirrorBezierX(*edge.FBezier2, true, len);
    // The loop covers the circle except the opening between the necks: two angles of 40 degrees
    // leave a sweep of 280.
    edge.FLoop->drawArcPath(c, {r, r}, edge.FBezier1->EndPt(), edge.FBezier2->StartPt(),
                            360 - a1 - a2);
    // Must come before the turn below, because the flip mirrors about the unturned base line y =
    // 0.
    if (random.random(2) == 0) {
        flipBezierY(*edge.FBezier1);
        flipBezierY(*edge.FBezier2);
        flipArcY(*edge.FLoop);
    }
    if (vertical) {
        for (TKV_Path* shape : {edge.FBezier1.get(), edge.FLoop.get(), edge.FBezier2.get()})
            rotateShape(*shape, {0, 0}, 90, false);
    }
    return edge;
}

std::vector<TJigsawLine> makeJigsawLines(TRandom& random, const TJigsawValues& values,
                                         const TNewShape& newShape)
{
    const float len = float(values.nbJIGSAW_PieceLen);
    const int nx = int(std::lround(values.nbJIGSAW_NumPiecesX));
    const int ny = int(std::lround(values.nbJIGSAW_NumPiecesY));
    // Rounded and clamped first, because converting a double outside the integer's range is
    // undefined. A negative seed then keeps its bit pattern as unsigned: -1 becomes 4294967295.
    const double seed = std::clamp(std::nearbyint(values.nbJIGSAW_RandomSeed),
                                   double(std::numeric_limits<qint32>::min()),
                                   double(std::numeric_limits<qint32>::max()));
    const bool flat = values.chkJIGSAW_FlatEdge;
    random.seed(quint32(qint32(seed)));
    random.random(2);

    // Edges by grid point: horizontal ones [j][i] for i < nx, vertical ones [j][i] for j < ny.
    std::vector<std::vector<TJigsawEdge>> horizontal(size_t(ny + 1));
    std::vector<std::vector<TJigsawEdge>> vertical(size_t(ny + 1));
    // Draws are taken grid point by grid point, the horizontal edge before the vertical one. A
    // puzzle of 2 by 2 pieces makes 6 horizontal and 6 vertical edges; the last row of vertical
    // ones stays empty.
    for (int j = 0; j <= ny; ++j) {
        for (int i = 0; i <= nx; ++i) {
            const TPointF offset{float(i) * len, float(j) * len};
            if (i < nx) {
                TJigsawEdge h =
                    makeJigsawEdge(random, false, len, kRadiusFactor, kOffsetFactor, newShape);
                moveJigsawEdge(h, offset);
                horizontal[size_t(j)].push_back(std::move(h));
            }
            if (j < ny) {
                TJigsawEdge v =
                    makeJigsawEdge(random, true, len, kRadiusFactor, kOffsetFactor, newShape);
                moveJigsawEdge(v, offset);
                vertical[size_t(j)].push_back(std::move(v));
            }
        }
    }

    // Moves the shapes out of the edge, so a knobbed edge can be taken once. A straight side is a
    // new line between the edge's two ends, and its knob is left behind unused.
    const auto take = [&](TJigsawLine& line, TJigsawEdge& edge, bool straight) {
        if (straight) {
            std::unique_ptr<TKV_Path> side = newShape();
            side->drawLinePath(edge.FBezier1->StartPt(), edge.FBezier2->EndPt());
            line.push_back(std::move(side));
            return;
        }
        line.push_back(std::move(edge.FBezier1));
        line.push_back(std::move(edge.FBezier2));
        line.push_back(std::move(edge.FLoop));
    };
    std::vector<TJigsawLine> lines;
    for (int j = 0; j <= ny; ++j) {
        TJigsawLine row;
        // Only the first and last rows, and below the first and last columns, can be straight;
        // they form the outer border.
        for (int i = 0; i < nx; ++i)
            take(row, horizontal[size_t(j)][size_t(i)], flat && (j == 0 || j == ny));
        lines.push_back(std::move(row));
    }
    for (int i = 0; i <= nx; ++i) {
        TJigsawLine column;
        for (int j = 0; j < ny; ++j)
            take(column, vertical[size_t(j)][size_t(i)], flat && (i == 0 || i == nx));
        lines.push_back(std::move(column));
    }
    return lines;
}

// Reads the line without changing it; the caller still owns its shapes.
std::unique_ptr<TKV_Path> flattenJigsawLine(const TJigsawLine& line, const TNewShape& newShape)
{
    QString text;
    for (const auto& shape : line)
        text += shape->Data().Data();
    std::unique_ptr<TKV_Path> path = newShape();
    path->setPalletIndex(kFlattenedPallet);
    path->setShapeType(shapetype::Other);
    TPathData data;
    data.SetData(text);
    path->setData(data);
    // The box depends on the path data, so it is taken after setData.
    const TRectF box = path->boundary();
    path->setStartPt(box.topLeft());
    path->setEndPt(box.bottomRight());
    path->setCenter(box.centerPoint());
    return path;
}

qint32 randomJigsawSeed(TRandom& random)
{
    // Reseeds the generator passed in, so the sequence it was running is lost.
    random.randomize();
    const qint32 a = random.random(2147483647);
    const qint32 s = random.random(2);
    // The draw is at most 2147483646, so negating it cannot overflow.
    return s == 1 ? a : -a;
}
