/*
 * Keeps a vector outline as one flat list of tagged points inside a reference-counted block, and
 * builds, reshapes, measures and converts that list. Writing methods reach the list through the
 * non-const shared pointer, which detaches it from other copies first; const methods read it in
 * place. Drawing calls append at the end, so a segment's start is never stored with it: it is the
 * point of the element before. Flattening and reading text build a complete new list first and
 * then swap it in, while export to text or to a painter path walks the list and takes curve
 * elements in threes.
 */
#include "platform/PathData.h"

#include "platform/NumberText.h"
#include "platform/PathTextParser.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

// The block that copies of a path share; QSharedData supplies its reference count. It is defined
// here, so the header needs just a forward declaration, and the constructors and destructor must
// stay in this file where the type is complete.
class TPathData::Private : public QSharedData {
  public:
    Private() = default;
    explicit Private(std::vector<TPathPoint>&& p) : points(std::move(p)) {}
    std::vector<TPathPoint> points;
};

namespace {

// Handle length of a quarter ellipse relative to its radius.
constexpr double kEllipseControl = 0.5522847498;
// Finer flattening than this makes no visible difference and only costs time.
constexpr double kMinFlatness = 0.05;
// Upper bounds of the pieces of one flattened curve and of a whole flattened path, so that absurd
// coordinates or a great many huge curves cannot exhaust time and memory.
constexpr double kMaxPiecesPerCurve = 100000.0;
constexpr double kMaxPiecesPerPath = 250000.0;
// Upper bound of an arc's sweep in degrees (ten full turns) for the same reason.
constexpr double kMaxArcSweep = 3600.0;

// Working point in double precision, so that curve arithmetic is rounded to float once, when the
// result is stored.
struct Vec {
    double x, y;
};

Vec toVec(const TPointF& p)
{
    return {double(p.x), double(p.y)};
}

Vec bezierPoint(const Vec& p0, const Vec& p1, const Vec& p2, const Vec& p3, double t)
{
    const double s = 1.0 - t;
    // Bernstein weights, which sum to 1. At t = 0 just b0 is left and gives p0; at t = 1 just b3
    // is left and gives p3.
    const double b0 = s * s * s, b1 = 3.0 * s * s * t, b2 = 3.0 * s * t * t, b3 = t * t * t;
    return {b0 * p0.x + b1 * p1.x + b2 * p2.x + b3 * p3.x,
            b0 * p0.y + b1 * p1.y + b2 * p2.y + b3 * p3.y};
}

// Length of the polyline through the curve points at t = 0, 1/6, 2/6, 3/6, 4/6 and 1.
double estimatedLength(const Vec& p0, const Vec& p1, const Vec& p2, const Vec& p3)
{
    static constexpr double ts[] = {1.0 / 6.0, 2.0 / 6.0, 3.0 / 6.0, 4.0 / 6.0, 1.0};
    double length = 0.0;
    Vec previous = p0;
    for (const double t : ts) {
        const Vec q = bezierPoint(p0, p1, p2, p3, t);
        length += std::hypot(q.x - previous.x, q.y - previous.y);
        previous = q;
    }
    return length;
}

// The pieces one curve is flattened into at `flatness`: 0 for a curve that is short enough to be
// one line (or whose length is not a number), else at most kMaxPiecesPerCurve.
double curvePieces(const TPointF& start, const TPathPoint* c, double flatness)
{
    // The length divided by the flatness, rounded to a whole number: 10 mm at 0.05 gives 200
    // pieces, while 0.12 mm gives 2.4, hence 2, which counts as a single line below.
    const double n = std::nearbyint(
        estimatedLength(toVec(start), toVec(c[0].Point), toVec(c[1].Point), toVec(c[2].Point)) /
        flatness);
    // A NaN fails the comparison and so yields 0; the cap also keeps the later conversion to int
    // in range.
    return n > 2.0 ? std::min(n, kMaxPiecesPerCurve) : 0.0;
}

void appendFlattenedCurve(std::vector<TPathPoint>& out, const TPointF& start, const TPathPoint* c,
                          double pieceCount)
{
    if (pieceCount > 2.0) {
        const Vec p0 = toVec(start), p1 = toVec(c[0].Point), p2 = toVec(c[1].Point),
                  p3 = toVec(c[2].Point);
        // The count arrives as a whole number above 2, so it is at least 3 here and the divisor
        // pieces - 1 cannot be zero.
        const int pieces = int(pieceCount);
        // i = 0 is the curve's own start point: the first line has zero length.
        for (int i = 0; i <= pieces - 2; ++i) {
            // With 4 pieces t takes the values 0, 1/3 and 2/3; the line to the end point after the
            // loop is the fourth.
            const Vec q = bezierPoint(p0, p1, p2, p3, double(i) / double(pieces - 1));
            out.push_back({TPathPointKind::LineTo, TPointF(float(q.x), float(q.y))});
        }
    }
    // The end point is copied rather than computed, so the next segment starts exactly where the
    // curve ended. For a short curve this is the whole result.
    out.push_back({TPathPointKind::LineTo, c[2].Point});
}

bool isCurveAt(const std::vector<TPathPoint>& points, size_t i)
{
    // Written as an addition because size() - 2 would wrap around for a path of fewer than two
    // elements.
    return i + 2 < points.size() && points[i].Kind == TPathPointKind::CurveTo &&
           points[i + 1].Kind == TPathPointKind::CurveTo &&
           points[i + 2].Kind == TPathPointKind::CurveTo;
}

} // namespace

TPathData::TPathData() : d(new Private) {}
TPathData::TPathData(const TPathData&) = default;
TPathData& TPathData::operator=(const TPathData&) = default;
TPathData::~TPathData() = default;

void TPathData::Clear()
{
    if (d->ref.loadRelaxed() == 1)
        d->points.clear();
    else
        d = new Private;
}

void TPathData::MoveTo(const TPointF& p)
{
    d->points.push_back({TPathPointKind::MoveTo, p});
}

void TPathData::LineTo(const TPointF& p)
{
    d->points.push_back({TPathPointKind::LineTo, p});
}

void TPathData::LineToRel(const TPointF& delta)
{
    // Taken by value before the append, which may move the storage. After a close this is the
    // start of the closed figure, and on an empty path it is (0, 0).
    const TPointF last = LastPoint();
    LineTo({float(double(last.x) + delta.x), float(double(last.y) + delta.y)});
}

void TPathData::CurveTo(const TPointF& c1, const TPointF& c2, const TPointF& p)
{
    auto& points = d->points;
    points.push_back({TPathPointKind::CurveTo, c1});
    points.push_back({TPathPointKind::CurveTo, c2});
    points.push_back({TPathPointKind::CurveTo, p});
}

void TPathData::ClosePath()
{
    // The start is stored with the close so that LastPoint, and with it a following LineToRel,
    // continues from the right place without a search.
    d->points.push_back({TPathPointKind::Close, figureStart()});
}

TPointF TPathData::figureStart() const
{
    const auto& points = d->points;
    // Searching backwards finds the latest move, also when lines were added after a close without
    // a new move. The cost grows with the length of the figure.
    for (auto it = points.rbegin(); it != points.rend(); ++it)
        if (it->Kind == TPathPointKind::MoveTo)
            return it->Point;
    // A figure without a move begins where the path begins.
    return points.empty() ? TPointF() : points.front().Point;
}

void TPathData::AddEllipse(const TRectF& rect)
{
    const double left = rect.Left, top = rect.Top, right = rect.Right, bottom = rect.Bottom;
    const double cx = (left + right) / 2.0, cy = (top + bottom) / 2.0;
    // For a rectangle from (0, 0) to (20, 10) kx is about 5.52 and ky about 2.76, so the first
    // curve runs from (0, 5) with controls (0, 2.24) and (4.48, 0) to (10, 0).
    const double kx = kEllipseControl * (right - left) / 2.0;
    const double ky = kEllipseControl * (bottom - top) / 2.0;
    const auto pt = [](double x, double y) { return TPointF(float(x), float(y)); };
    MoveTo(pt(left, cy));
    CurveTo(pt(left, cy - ky), pt(cx - kx, top), pt(cx, top));
    CurveTo(pt(cx + kx, top), pt(right, cy - ky), pt(right, cy));
    CurveTo(pt(right, cy + ky), pt(cx + kx, bottom), pt(cx, bottom));
    CurveTo(pt(cx - kx, bottom), pt(left, cy + ky), pt(left, cy));
}

void TPathData::AddArc(const TPointF& center, const TPointF& radius, float startAngle,
                       float sweepAngle)
{
    // Must come before the clamp, which would pass a NaN on and turn an infinite sweep into ten
    // turns. The path stays unchanged.
    if (!std::isfinite(startAngle) || !std::isfinite(sweepAngle))
        return;
    const double toRadians = std::numbers::pi / 180.0;
    const double start = double(startAngle) * toRadians;
    const double sweep = std::clamp(double(sweepAngle), -kMaxArcSweep, kMaxArcSweep) * toRadians;
    const double cx = center.x, cy = center.y, rx = radius.x, ry = radius.y;
    auto& points = d->points;
    // appendArc adds curve elements but no start point. On a path that already has elements the
    // first cubic therefore leaves from the last point, wherever that is. A zero sweep on an empty
    // path leaves just this move.
    if (points.empty())
        points.push_back({TPathPointKind::MoveTo, TPointF(float(cx + rx * std::cos(start)),
                                                          float(cy + ry * std::sin(start)))});
    pathtext::appendArc(points, cx, cy, rx, ry, 0.0, start, sweep);
}

void TPathData::Flatten(float flatness)
{
    // Reading through the const pointer avoids a detach, so a path without curves returns below
    // still sharing its storage.
    const auto& points = std::as_const(d)->points;
    if (std::none_of(points.begin(), points.end(),
                     [](const TPathPoint& p) { return p.Kind == TPathPointKind::CurveTo; }))
        return;
    const double f = std::fmax(double(flatness), kMinFlatness); // NaN gives the minimum too
    const size_t count = points.size();
    // A curve starts at the point before it, (0, 0) at the start of the path.
    const auto startOf = [&points](size_t i) { return i > 0 ? points[i - 1].Point : TPointF(); };

    // Pieces per curve first, so that a path beyond the budget is flattened more coarsely as a
    // whole: every curve then gets its share of the budget.
    std::vector<double> pieces;
    double total = 0.0;
    for (size_t i = 0; i < count;) {
        if (isCurveAt(points, i)) {
            pieces.push_back(curvePieces(startOf(i), &points[i], f));
            total += pieces.back();
            i += 3;
        } else {
            ++i;
        }
    }
    // Four curves of 100,000 pieces make 400,000, so the share is 0.625 and 62,500 pieces remain
    // for each.
    const double share = total > kMaxPiecesPerPath ? kMaxPiecesPerPath / total : 1.0;

    std::vector<TPathPoint> flat;
    flat.reserve(count + size_t(std::min(total, kMaxPiecesPerPath)));
    size_t curve = 0;
    for (size_t i = 0; i < count;) {
        const TPathPoint& e = points[i];
        if (isCurveAt(points, i)) {
            // The counter matches pieces to curves because both passes step through the list by
            // the same test. Rounding down keeps the sum within the budget; a curve left with 2
            // pieces or fewer becomes one line.
            appendFlattenedCurve(flat, startOf(i), &points[i], std::floor(pieces[curve++] * share));
            i += 3;
        } else {
            // An incomplete curve cannot be built by this class; keep it as a line.
            flat.push_back(
                {e.Kind == TPathPointKind::CurveTo ? TPathPointKind::LineTo : e.Kind, e.Point});
            ++i;
        }
    }
    // Comes last because `points` still refers to the old list, which is given up here.
    replaceElements(std::move(flat));
}

void TPathData::replaceElements(std::vector<TPathPoint>&& points)
{
    if (d->ref.loadRelaxed() == 1)
        d->points = std::move(points);
    else
        d = new Private(std::move(points));
}

void TPathData::Translate(float dx, float dy)
{
    // Control points and the starts stored in close elements move too, so curves keep their shape
    // and LastPoint stays right after a close.
    for (auto& p : d->points)
        p.Point = {float(double(p.Point.x) + dx), float(double(p.Point.y) + dy)};
}

void TPathData::ApplyMatrix(const TMatrix& m)
{
    for (auto& p : d->points)
        p.Point = m.map(p.Point);
}

int TPathData::Count() const
{
    return int(d->points.size());
}

const TPathPoint& TPathData::Points(int i) const
{
    // at() throws std::out_of_range for a bad index; a negative one becomes a huge size_t and is
    // caught the same way.
    return d->points.at(size_t(i));
}

const std::vector<TPathPoint>& TPathData::elements() const
{
    // The reference is into the shared block, so it must not be kept across a change to the path.
    return d->points;
}

TPointF TPathData::LastPoint() const
{
    const auto& points = d->points;
    return points.empty() ? TPointF() : points.back().Point;
}

TRectF TPathData::GetBounds() const
{
    const auto& points = d->points;
    if (points.empty())
        return {};
    // Seeded with the first point, since a default box would not stand for a path lying away from
    // the origin.
    TRectF box(points.front().Point, points.front().Point);
    for (const auto& p : points)
        box = box.united(p.Point);
    return box;
}

bool TPathData::isFinite() const
{
    // An empty path counts as finite.
    return std::all_of(d->points.begin(), d->points.end(),
                       [](const TPathPoint& e) { return e.Point.isFinite(); });
}

QString TPathData::Data() const
{
    using numbertext::appendGeneral15;
    const auto& points = d->points;
    QString text;
    text.reserve(qsizetype(points.size()) * 24);
    const auto appendPoint = [&text](const TPointF& p) {
        appendGeneral15(text, p.x);
        text += u',';
        appendGeneral15(text, p.y);
    };
    const size_t count = points.size();
    for (size_t i = 0; i < count; ++i) {
        const TPathPoint& e = points[i];
        switch (e.Kind) {
        case TPathPointKind::MoveTo:
            text += u'M';
            appendPoint(e.Point);
            break;
        case TPathPointKind::LineTo:
            text += u'L';
            appendPoint(e.Point);
            break;
        case TPathPointKind::CurveTo:
            text += u'C';
            appendPoint(e.Point);
            // The following two elements of the curve belong to the same command.
            for (int k = 0; k < 2 && i + 1 < count && points[i + 1].Kind == TPathPointKind::CurveTo;
                 ++k) {
                // Advances the outer index as well, so a full curve comes out once, as "C1,2 3,4
                // 5,6 ".
                ++i;
                text += u' ';
                appendPoint(points[i].Point);
            }
            break;
        case TPathPointKind::Close:
            // The stored point is left out, because a reader of the text returns to the figure's
            // start by itself.
            text += u'Z';
            break;
        }
        text += u' ';
    }
    return text;
}

bool TPathData::SetData(const QString& text, QString* error)
{
    std::vector<TPathPoint> points;
    points.reserve(size_t(text.size() / 8));
    const bool ok = pathtext::read(text, points, error);
    // Done on failure too: the old elements are gone either way, and the segments read before the
    // fault take their place. Empty text succeeds and gives an empty path.
    replaceElements(std::move(points));
    return ok;
}

QPainterPath TPathData::toPainterPath() const
{
    const auto& points = d->points;
    QPainterPath path;
    path.reserve(int(points.size()));
    const size_t count = points.size();
    for (size_t i = 0; i < count; ++i) {
        const TPathPoint& e = points[i];
        switch (e.Kind) {
        case TPathPointKind::MoveTo:
            path.moveTo(e.Point.toQPointF());
            break;
        case TPathPointKind::LineTo:
            path.lineTo(e.Point.toQPointF());
            break;
        case TPathPointKind::CurveTo:
            if (i + 2 < count) {
                path.cubicTo(e.Point.toQPointF(), points[i + 1].Point.toQPointF(),
                             points[i + 2].Point.toQPointF());
                // Skips the second control point and the end point; the loop's own step then moves
                // past the first.
                i += 2;
            } else {
                path.lineTo(e.Point.toQPointF());
            }
            break;
        case TPathPointKind::Close:
            path.closeSubpath();
            break;
        }
    }
    return path;
}

bool TPathData::sharesDataWith(const TPathData& other) const
{
    // Compares addresses, not contents, so equal paths built separately give false. constData does
    // not detach, which would break the very sharing being tested.
    return d.constData() == other.d.constData();
}
