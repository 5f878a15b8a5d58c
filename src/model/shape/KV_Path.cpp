#include "model/shape/KV_Path.h"

#include "model/geometry/Geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

TKV_Path::TKV_Path(int palletIdx, TAlphaColor color, float thickness, TStrokeDash dash, int id)
    : TKV_Path(palletIdx, color, thickness, dash, id, TNoGuid{})
{
    FGUID = QUuid::createUuid();
}

TKV_Path::TKV_Path(int palletIdx, TAlphaColor color, float thickness, TStrokeDash dash, int id,
                   TNoGuid)
    : FColor(color), FDash(dash), FThickness(thickness), FID(id), FPalletIndex(palletIdx)
{
}

TKV_Path::~TKV_Path() = default;

std::unique_ptr<TKV_Path> TKV_Path::createCopy() const
{
    std::unique_ptr<TKV_Path> c(
        new TKV_Path(FPalletIndex, FColor, FThickness, FDash, FID, TNoGuid{}));
    c->FCatalogGUID = FCatalogGUID;
    c->FOpacity = FOpacity;
    c->FSelected = FSelected;
    c->FShapeType = FShapeType;
    c->FKind = FKind;
    c->FCenter = FCenter;
    c->FData = FData; // shared until one of them changes it
    c->FRotation = FRotation;
    c->FWidth = FWidth;
    c->FHeight = FHeight;
    c->FStitchType = FStitchType;
    c->FStitchInversed = FStitchInversed;
    c->FStartPt = FStartPt;
    c->FEndPt = FEndPt;
    c->FBezierCp1 = FBezierCp1;
    c->FBezierCp2 = FBezierCp2;
    c->FLine_param_a = FLine_param_a;
    c->FLine_param_b = FLine_param_b;
    c->FIsHorizontalLine = FIsHorizontalLine;
    c->FIsVerticalLine = FIsVerticalLine;
    c->FClickedPoint = FClickedPoint;
    c->FStartAngle = FStartAngle;
    c->FSweepAngle = FSweepAngle;
    c->FPrickingIron = FPrickingIron;
    c->FText = FText;
    c->FFontSize = FFontSize;
    c->FFontFamily = FFontFamily;
    c->FTextStretch = FTextStretch;
    c->FTextRadius = FTextRadius;
    c->FName = FName;
    c->FGUID = FGUID;
    c->FGroupID = FGroupID;
    c->FIsSymmetryTarget = FIsSymmetryTarget;
    c->FIsDimensionLine = FIsDimensionLine;
    c->FShowArrowSt = FShowArrowSt;
    c->FShowArrowEd = FShowArrowEd;
    c->FStitchIn = FStitchIn;
    c->FStitchOut = FStitchOut;
    c->FPrevStitchID = FPrevStitchID;
    c->FNextStitchID = FNextStitchID;
    c->FMandalaID = FMandalaID;
    c->FMandalaSectionID = FMandalaSectionID;
    c->FMandalaCenter = FMandalaCenter;
    c->FNumMandalaSections = FNumMandalaSections;
    c->FMandalaRotation = FMandalaRotation;
    c->FLayerID = FLayerID;
    c->FShowBezierOffsetSupport = FShowBezierOffsetSupport;
    c->FThreadColor = FThreadColor;
    return c;
}

void TKV_Path::setShapeType(const QString& v)
{
    FShapeType = v;
    FKind = shapeKindOf(v);
    FIndexBodyValid = false; // the kind decides which points the body box holds
}

void TKV_Path::resetBoundary()
{
    noteGeometry();
    FIsBoundaryCalculated = false;
    FIntervalsValid = false;
    FIntervalsCache.clear();
    FSegmentsValid = false;
    FSegmentsCache = {};
}

TPathData& TKV_Path::editData()
{
    resetBoundary();
    return FData;
}

void TKV_Path::setData(const TPathData& data)
{
    resetBoundary();
    FData = data;
}

namespace {

// Widths that differ by at most this much make a circle.
constexpr double kCircleTolerance = 0.001;
// Slack for the single-precision storage of both sizes, relative to their magnitude, so that a
// difference typed as 0.001 counts as 0.001 whatever the size.
constexpr double kFloatSlack = 2.4e-7;

bool isCircle(float width, float height)
{
    const double w = width, h = height;
    const double slack = kFloatSlack * std::max(std::fabs(w), std::fabs(h));
    return std::fabs(w - h) <= kCircleTolerance + slack;
}

TPointF offsetPoint(const TPointF& p, double dx, double dy)
{
    return {float(double(p.x) + dx), float(double(p.y) + dy)};
}

// The point a fraction k of the way from s to e.
TPointF between(const TPointF& s, const TPointF& e, double k)
{
    return {float((1 - k) * s.x + k * e.x), float((1 - k) * s.y + k * e.y)};
}

// Box of the points; Right and Bottom only grow for points that did not lower Left or Top.
TRectF spanOf(const TPointFArray& pts)
{
    TRectF box(pts.front(), pts.front());
    for (const TPointF& p : pts) {
        if (p.x < box.Left)
            box.Left = p.x;
        else if (p.x > box.Right)
            box.Right = p.x;
        if (p.y < box.Top)
            box.Top = p.y;
        else if (p.y > box.Bottom)
            box.Bottom = p.y;
    }
    return box;
}

// Mean of the points, duplicates included.
TPointF meanOf(const TPointFArray& pts)
{
    double sx = 0, sy = 0;
    for (const TPointF& p : pts) {
        sx += p.x;
        sy += p.y;
    }
    const double n = double(pts.size());
    return {float(sx / n), float(sy / n)};
}

} // namespace

TPointFArray TKV_Path::ellipseControlPoints() const
{
    const TPointF c = FCenter;
    const double halfW = double(FWidth) / 2, halfH = double(FHeight) / 2;
    if (!isCircle(FWidth, FHeight))
        return {c, offsetPoint(c, 0, halfH), offsetPoint(c, 0, -halfH), offsetPoint(c, halfW, 0),
                offsetPoint(c, -halfW, 0)};
    // Clockwise on screen from the top, then the centre.
    const double sr = halfW / std::sqrt(2.0);
    return {offsetPoint(c, 0, -halfH), offsetPoint(c, sr, -sr),  offsetPoint(c, halfW, 0),
            offsetPoint(c, sr, sr),    offsetPoint(c, 0, halfH), offsetPoint(c, -sr, sr),
            offsetPoint(c, -halfW, 0), offsetPoint(c, -sr, -sr), c};
}

// Start, the three quarter points of the sweep on the circle of radius Width, end, and the centre
// when asked.
TPointFArray TKV_Path::arcControlPoints(bool includeCenter) const
{
    TPointFArray pts{FStartPt};
    const TPointF u = calcUnitVector(FCenter, FStartPt);
    for (int k = 1; k <= 3; ++k) {
        const TPointF dir = rotateUnitVector(u, float(double(k) * FSweepAngle / 4));
        pts.push_back(offsetPoint(FCenter, double(dir.x) * FWidth, double(dir.y) * FWidth));
    }
    pts.push_back(FEndPt);
    if (includeCenter)
        pts.push_back(FCenter);
    return pts;
}

TPointFArray TKV_Path::getControlPoints(bool IncludeCenterForArc, bool forceEachPathPoints) const
{
    if (forceEachPathPoints)
        return outlinePoints();
    switch (FKind) {
    case TShapeKind::Ellipse:
        return ellipseControlPoints();
    case TShapeKind::Dot:
    case TShapeKind::Hole:
        return {FCenter};
    case TShapeKind::Arc:
        return arcControlPoints(IncludeCenterForArc);
    case TShapeKind::Line:
        return {FStartPt, between(FStartPt, FEndPt, 0.25), between(FStartPt, FEndPt, 0.5),
                between(FStartPt, FEndPt, 0.75), FEndPt};
    case TShapeKind::Bezier:
        return {FStartPt, FEndPt};
    case TShapeKind::Text:
    case TShapeKind::Other:
    case TShapeKind::Unknown:
        break;
    }
    return outlinePoints();
}

// The outline's own points, walked with a pending point P and whether the last element was a
// move: a polyline gives its points, a curve the point before it, its control points and its
// end, and a second figure repeats the last point of the first.
TPointFArray TKV_Path::outlinePoints() const
{
    TPointFArray pts;
    bool lastWasMove = true;
    bool lastWasCurve = false;
    TPointF pending;
    for (const TPathPoint& e : FData.elements()) {
        switch (e.Kind) {
        case TPathPointKind::MoveTo:
            if (!lastWasMove)
                pts.push_back(pending);
            lastWasMove = true;
            lastWasCurve = false;
            pending = e.Point;
            break;
        case TPathPointKind::LineTo:
        case TPathPointKind::CurveTo: {
            const bool isCurve = e.Kind == TPathPointKind::CurveTo;
            if (lastWasMove)
                pts.push_back(pending);
            // A line after a curve appends the curve's end, which nothing else would list.
            if (pts.empty() || isCurve || lastWasCurve)
                pts.push_back(pending);
            if (!isCurve)
                pts.push_back(e.Point);
            lastWasMove = false;
            lastWasCurve = isCurve;
            pending = e.Point;
            break;
        }
        case TPathPointKind::Close:
            break;
        }
    }
    if (!pts.empty() && pts.back() != pending)
        pts.push_back(pending);
    return pts;
}

TRectF TKV_Path::boundary() const
{
    if (FIsBoundaryCalculated)
        return FBoundaryCache;
    const TPointFArray pts = outlinePoints();
    if (pts.empty())
        return TRectF(FStartPt, FEndPt);
    FBoundaryCache = spanOf(pts);
    FIsBoundaryCalculated = true;
    return FBoundaryCache;
}

TRectF TKV_Path::getBoundary(bool SetStartEndCenter)
{
    const bool wasCached = FIsBoundaryCalculated;
    const TRectF box = boundary();
    // Only a freshly computed box moves the ends and the centre (an empty outline caches nothing).
    if (SetStartEndCenter && !wasCached && FIsBoundaryCalculated) {
        FStartPt = box.topLeft();
        FEndPt = box.bottomRight();
        FCenter = meanOf(outlinePoints());
    }
    return box;
}

TPointF TKV_Path::GetCenter()
{
    switch (FKind) {
    case TShapeKind::Line:
        FCenter = between(FStartPt, FEndPt, 0.5);
        break;
    case TShapeKind::Bezier:
        FCenter = getBoundary(false).centerPoint();
        break;
    case TShapeKind::Other:
        getBoundary(true);
        break;
    case TShapeKind::Arc:
    case TShapeKind::Ellipse:
    case TShapeKind::Dot:
    case TShapeKind::Text:
    case TShapeKind::Hole:
    case TShapeKind::Unknown:
        break;
    }
    return FCenter;
}

void TKV_Path::buildPathSegments() const
{
    TPathSegments out;
    const std::vector<TPathPoint>& el = FData.elements();
    constexpr float inf = std::numeric_limits<float>::infinity();
    out.box = TRectF(inf, inf, -inf, -inf);
    // Flattened outlines run to hundreds of thousands of lines: one allocation each.
    const auto lines = std::count_if(
        el.begin(), el.end(), [](const TPathPoint& e) { return e.Kind == TPathPointKind::LineTo; });
    out.segments.reserve(size_t(lines));
    out.drawnPoints.reserve(size_t(lines) + 1);
    int curveRun = 0; // position within a run of curve elements: every third ends a curve
    for (size_t i = 0; i < el.size(); ++i) {
        const TPathPoint& e = el[i];
        out.box = out.box.united(e.Point);
        curveRun = e.Kind == TPathPointKind::CurveTo ? curveRun + 1 : 0;
        if (e.Kind == TPathPointKind::LineTo && i > 0) {
            const TPointF a = el[i - 1].Point;
            out.segments.push_back(
                {a, e.Point, TRectF::fromPoints(a, e.Point), distanceOf(a, e.Point)});
        }
        const bool drawsNext = i + 1 < el.size() && (el[i + 1].Kind == TPathPointKind::LineTo ||
                                                     el[i + 1].Kind == TPathPointKind::CurveTo);
        switch (e.Kind) {
        case TPathPointKind::MoveTo:
            if (drawsNext)
                out.drawnPoints.push_back(e.Point);
            break;
        case TPathPointKind::LineTo:
            out.drawnPoints.push_back(e.Point);
            break;
        case TPathPointKind::CurveTo:
            if (curveRun % 3 == 0)
                out.drawnPoints.push_back(e.Point);
            break;
        case TPathPointKind::Close: // back at the figure's start, listed already
            break;
        }
    }
    // The cached box may hold a point that is no element (the origin before a leading line).
    if (!el.empty())
        out.box = out.box.united(boundary());
    FSegmentsCache = std::move(out);
    FSegmentsValid = true;
}
