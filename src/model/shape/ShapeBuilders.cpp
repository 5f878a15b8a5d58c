// The builders that turn typed geometry into a shape's outline.
#include "model/geometry/Geometry.h"
#include "model/shape/KV_Path.h"

namespace {

// Flattening segment size of an arc: finer for small radii so that tiny arcs keep their shape.
float arcSegmentSize(float r)
{
    // The limits are exclusive, so a radius on a limit falls into the next band: 0.4 gives 0.02,
    // 0.5 gives about 0.0167 and 2 gives 0.04. From 5 upwards the size no longer grows with the
    // radius.
    if (r < 0.5f)
        return r / 20;
    if (r < 1.0f)
        return r / 30;
    if (r < 2.0f)
        return r / 40;
    if (r < 5.0f)
        return r / 50;
    return 0.3f;
}

const QString kStrayMovePrefix = QStringLiteral("M0,0 M");

} // namespace

void TKV_Path::drawLinePath(const TPointF& st, const TPointF& ep)
{
    resetBoundary();
    FData.Clear();
    FStartPt = st;
    FEndPt = ep;
    setShapeType(shapetype::Line);
    FData.MoveTo(st);
    FData.LineTo(ep);
    calcLineParam();
}

void TKV_Path::calcLineParam()
{
    const float dx = FStartPt.x - FEndPt.x;
    const float dy = FStartPt.y - FEndPt.y;
    // The test works on rounded differences, so a nearly upright line counts as vertical and the
    // division below never meets a dx that rounds to 0. A line whose two ends coincide lands here
    // too.
    if (roundToHundredth(dx) == 0) {
        // calcCrossPointWith takes the x of a vertical line from FStartPt, not from these values;
        // the huge slope only enters its test for parallel lines.
        FLine_param_a = 2147483648.0f;
        FLine_param_b = 0;
        FIsHorizontalLine = false;
        FIsVerticalLine = true;
    } else if (roundToHundredth(dy) == 0) {
        FIsVerticalLine = false;
        FIsHorizontalLine = true;
        FLine_param_a = 0;
        FLine_param_b = FStartPt.y;
    } else {
        FIsVerticalLine = false;
        FIsHorizontalLine = false;
        const double a = double(dy) / double(dx);
        FLine_param_a = float(a);
        // The intercept uses the slope as stored, after narrowing to float, so the two fields fit
        // each other. From (0,1) to (2,5) the slope is 2 and the intercept 1.
        FLine_param_b = float(double(FStartPt.y) - double(FLine_param_a) * FStartPt.x);
    }
}

void TKV_Path::drawArcPath(const TPointF& center, const TPointF& radius, const TPointF& startPt,
                           const TPointF& endPt, float SweepAngle)
{
    resetBoundary();
    FData.Clear();
    setShapeType(shapetype::Arc);
    FCenter = center;
    FStartPt = startPt;
    FEndPt = endPt;
    FWidth = radius.x;
    FHeight = radius.y;
    // Only the start angle and the sweep shape the outline. endPt is merely stored, so the caller
    // must pass one that agrees with the sweep.
    FStartAngle = calcArcAngle(center, startPt, radius);
    FSweepAngle = SweepAngle;
    // Takes off one turn and keeps the direction: 370 becomes 10 and -400 becomes -40.
    if (FSweepAngle >= 360)
        FSweepAngle -= 360;
    else if (FSweepAngle <= -360)
        FSweepAngle += 360;
    FData.AddArc(center, radius, FStartAngle, FSweepAngle);
    FData.Flatten(arcSegmentSize(radius.x));
    cleanPathData();
}

void TKV_Path::drawBezierPath(const TPointF& st, const TPointF& cp1, const TPointF& cp2,
                              const TPointF& ep)
{
    resetBoundary();
    FData.Clear();
    FStartPt = st;
    FEndPt = ep;
    FBezierCp1 = cp1;
    FBezierCp2 = cp2;
    setShapeType(shapetype::Bezier);
    FData.MoveTo(st);
    FData.CurveTo(cp1, cp2, ep);
    // From here on FData holds the flattened outline; the exact curve remains in the end and
    // control points, which findNearestBezierT evaluates.
    flattenAndClean(0.3f);
}

void TKV_Path::drawEllipsePath(const TPointF& center, float width, float height)
{
    resetBoundary();
    FData.Clear();
    setShapeType(shapetype::Ellipse);
    FCenter = center;
    FStartPt = center;
    FWidth = width;
    FHeight = height;
    const TPointF half(width / 2, height / 2);
    // An ellipse has no ends of its own, so the centre and a corner of its box fill these fields:
    // centre (0,0) with size 10 by 4 stores (5,2) here.
    FEndPt = center + half;
    FData.MoveTo(center);
    FData.AddEllipse(TRectF(center - half, center + half));
    flattenAndClean(0.3f);
}

void TKV_Path::drawDotPath(const TPointF& center, float radius)
{
    resetBoundary();
    FData.Clear();
    setShapeType(shapetype::Dot);
    FCenter = center;
    FStartPt = center;
    FWidth = 2 * radius;
    FHeight = 2 * radius;
    FData.MoveTo(center);
    FData.AddEllipse(TRectF(center - TPointF(radius, radius), center + TPointF(radius, radius)));
}

void TKV_Path::flattenAndClean(float flatness)
{
    resetBoundary();
    FData.Flatten(flatness);
    cleanPathData();
}

void TKV_Path::cleanPathData()
{
    // Removes stray moves to the origin in front of the first figure. The text test "M0,0 M" is
    // checked on the elements first, so the common case costs no text.
    const auto& el = FData.elements();
    const bool hasStrayMove = el.size() >= 2 && el[0].Kind == TPathPointKind::MoveTo &&
                              el[0].Point.x == 0 && el[0].Point.y == 0 &&
                              el[1].Kind == TPathPointKind::MoveTo;
    if (!hasStrayMove)
        return;
    QString text = FData.Data();
    // Each pass drops one leading move, so "M0,0 M0,0 M5,5" ends as "M5,5".
    while (text.startsWith(kStrayMovePrefix))
        text.replace(0, kStrayMovePrefix.size(), QStringLiteral("M"));
    resetBoundary();
    FData.SetData(text);
}
