/*
 * Keeps the state of one drawn shape and derives its control points, bounding box and centre.
 * getControlPoints() gives either handles built from the shape's parameters or the points of the
 * outline FData. boundary() uses the outline points and caches the box, on which getBoundary()
 * and, for some shapes, GetCenter() build. Changes of the outline go through editData() or
 * setData(), which drop the caches.
 */
#include "model/KV_Path.h"

#include "model/Geometry.h"

#include <cmath>

TKV_Path::TKV_Path(int palletIdx, TAlphaColor color, float thickness, TStrokeDash dash, int id)
    : FColor(color), FDash(dash), FThickness(thickness), FID(id), FGUID(QUuid::createUuid()),
      FPalletIndex(palletIdx)
{
}

TKV_Path::~TKV_Path() = default;

std::unique_ptr<TKV_Path> TKV_Path::createCopy() const
{
    // The constructor creates a fresh GUID, but the FGUID line below replaces it, so the copy
    // shares id and GUID with its source. Cached box, intervals and FTemp fields are not carried
    // over. A new field needs a line here, or copies lose it.
    auto c = std::make_unique<TKV_Path>(FPalletIndex, FColor, FThickness, FDash, FID);
    c->FCatalogGUID = FCatalogGUID;
    c->FOpacity = FOpacity;
    c->FSelected = FSelected;
    c->FShapeType = FShapeType;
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

void TKV_Path::clearTempParams()
{
    FTemp_HasStichingHole = false;
    FTemp_vector = TPointF();
    FTemp_OnPath = nullptr;
}

// boundary() trusts the flag without looking at FData, so an outline changed without this call
// would keep its old box.
void TKV_Path::resetBoundary()
{
    FIsBoundaryCalculated = false;
    FIntervalsValid = false;
    FIntervalsCache.clear();
}

// The caches are dropped when the reference is handed out, not when it is written through. Call
// this again for a later edit, since a box calculated in between would stay cached.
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

// Start, the three quarter points of the sweep on the circle of radius Width, end, and the centre
// when asked.
TPointFArray TKV_Path::arcControlPoints(bool includeCenter) const
{
    TPointFArray pts{FStartPt};
    // The direction from centre to start is turned by quarters of the sweep: 80 gives 20, 40 and
    // 60. FWidth is the radius here, while the ellipse halves it.
    const TPointF u = calcUnitVector(FCenter, FStartPt);
    for (int k = 1; k <= 3; ++k)
        pts.push_back(FCenter + rotateUnitVector(u, float(k) * FSweepAngle / 4) * FWidth);
    pts.push_back(FEndPt);
    if (includeCenter)
        pts.push_back(FCenter);
    return pts;
}

TPointFArray TKV_Path::getControlPoints(bool IncludeCenterForArc, bool forceEachPathPoints) const
{
    TPointFArray pts;
    if (!forceEachPathPoints) {
        const TPointF c = FCenter;
        if (FShapeType == shapetype::Ellipse) {
            // Nearly equal sides count as a circle: eight points in 45-degree steps, then the
            // centre. For width 10, r is 5 and the diagonal offsets are about 3.54. The other
            // branch puts the centre first.
            if (std::fabs(double(FWidth) - FHeight) <= 0.001) {
                const float r = FWidth / 2;
                const float s = float(1.0 / std::sqrt(2.0));
                pts = {c + TPointF(0, -FHeight / 2), c + TPointF(s * r, -s * r), c + TPointF(FWidth / 2, 0),
                       c + TPointF(s * r, s * r),    c + TPointF(0, FHeight / 2), c + TPointF(-s * r, s * r),
                       c - TPointF(FWidth / 2, 0),   c + TPointF(-s * r, -s * r), c};
            } else {
                pts = {c, c + TPointF(0, FHeight / 2), c - TPointF(0, FHeight / 2), c + TPointF(FWidth / 2, 0),
                       c - TPointF(FWidth / 2, 0)};
            }
            return pts;
        }
        if (FShapeType == shapetype::Dot || FShapeType == shapetype::Hole)
            return {c};
        if (FShapeType == shapetype::Arc)
            return arcControlPoints(IncludeCenterForArc);
        if (FShapeType == shapetype::Line) {
            const TPointF s = FStartPt, e = FEndPt;
            // Quarter points: a line from 0 to 8 gives 0, 2, 4, 6 and 8.
            return {s, (s * 3 + e) / 4, (s + e) / 2, (s + e * 3) / 4, e};
        }
        if (FShapeType == shapetype::Bezier)
            return {FStartPt, FEndPt};
    }
    // The outline's own points: a pending point P and whether the last element was a move.
    bool lastWasMove = true;
    // Holds the latest point until a later element or the end adds it. MoveTo A, LineTo B gives A,
    // B; MoveTo A with CurveTo c1, c2 and B gives A, A, c1, c2, B.
    TPointF pending;
    for (const TPathPoint& e : FData.elements()) {
        switch (e.Kind) {
        case TPathPointKind::MoveTo:
            if (!lastWasMove)
                pts.push_back(pending);
            lastWasMove = true;
            pending = e.Point;
            break;
        case TPathPointKind::LineTo:
        case TPathPointKind::CurveTo:
            if (lastWasMove)
                pts.push_back(pending);
            if (pts.empty() || e.Kind == TPathPointKind::CurveTo)
                pts.push_back(pending);
            if (e.Kind == TPathPointKind::LineTo)
                pts.push_back(e.Point);
            lastWasMove = false;
            pending = e.Point;
            break;
        case TPathPointKind::Close:
            break;
        }
    }
    // A curve's end is still pending here, while a line's is already listed. An outline of moves
    // alone stays empty.
    if (!pts.empty() && pts.back() != pending)
        pts.push_back(pending);
    return pts;
}

TRectF TKV_Path::boundary() const
{
    if (FIsBoundaryCalculated)
        return FBoundaryCache;
    const TPointFArray pts = getControlPoints(false, true);
    // This fallback is not cached, so it follows later changes of start and end.
    if (pts.empty())
        return TRectF(FStartPt, FEndPt);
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
    FBoundaryCache = box;
    FIsBoundaryCalculated = true;
    return box;
}

TRectF TKV_Path::getBoundary(bool SetStartEndCenter)
{
    // With a cached box the call ends here; start, end and centre are set only by the call that
    // calculates it.
    if (FIsBoundaryCalculated)
        return FBoundaryCache;
    const TRectF box = boundary();
    // The flag stays false when the outline has no points, which also prevents a division by zero
    // below.
    if (SetStartEndCenter && FIsBoundaryCalculated) {
        const TPointFArray pts = getControlPoints(false, true);
        double sx = 0, sy = 0;
        for (const TPointF& p : pts) {
            sx += p.x;
            sy += p.y;
        }
        FStartPt = box.topLeft();
        FEndPt = box.bottomRight();
        // The centre is the mean of the points, not the middle of the box: (0,0), (4,0) and (4,4)
        // give about (2.67, 1.33), not (2, 2).
        FCenter = TPointF(float(sx / double(pts.size())), float(sy / double(pts.size())));
    }
    return box;
}

// Not const, because lines, Béziers and shapes of kind Other refresh FCenter first; the remaining
// kinds return it as stored.
TPointF TKV_Path::GetCenter()
{
    if (FShapeType == shapetype::Line) {
        FCenter = TPointF(float((double(FStartPt.x) + FEndPt.x) / 2), float((double(FStartPt.y) + FEndPt.y) / 2));
    } else if (FShapeType == shapetype::Bezier) {
        FCenter = getBoundary(false).centerPoint();
    } else if (FShapeType == shapetype::Other) {
        getBoundary(true);
    }
    return FCenter;
}
