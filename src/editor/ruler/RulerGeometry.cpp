/*
 * Pure geometry of the measuring ruler: it turns a start and a cursor into a layout and a scale
 * length into tick marks, with no state between calls.
 */
#include "editor/ruler/RulerGeometry.h"

#include <cmath>
#include <numbers>

TPointF constrainToAxis(const TPointF& start, TPointF cursor)
{
    // With start (0, 0) the cursor (10, 3) becomes (10, 0). On a tie the vertical wins.
    if (std::fabs(cursor.y - start.y) < std::fabs(cursor.x - start.x))
        cursor.y = start.y;
    else
        cursor.x = start.x;
    return cursor;
}

int rulerScaleLength(double length)
{
    constexpr int kShortest = 150;
    if (length < kShortest)
        return kShortest;
    return int(length / 10 + 1) * 10;
}

TRulerLayout layoutRuler(bool fixed, const TPointF& start, const TPointF& cursor)
{
    TRulerLayout layout;
    if (!fixed) {
        layout.Origin = cursor;
        return layout;
    }
    const double dx = double(cursor.x) - start.x;
    const double dy = double(cursor.y) - start.y;
    // Straight up gives 270 here, while atan2 gives the other directions within -180 to 180.
    if (dx == 0)
        layout.Angle = dy > 0 ? 90.0 : 270.0;
    else
        layout.Angle = std::atan2(dy, dx) * 180.0 / std::numbers::pi;
    layout.Length = std::hypot(dx, dy);
    layout.Origin = start;
    layout.ScaleLength = rulerScaleLength(layout.Length);
    return layout;
}

QPainterPath rulerTicks(int scaleLength)
{
    QPainterPath ticks;
    for (int i = 0; i <= scaleLength; ++i) {
        // Tens are tested first because they are multiples of 5 too.
        const double height = i % 10 == 0 ? 6.0 : i % 5 == 0 ? 3.0 : 1.5;
        ticks.moveTo(i, 0);
        ticks.lineTo(i, -height);
    }
    return ticks;
}
