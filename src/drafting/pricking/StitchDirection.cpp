/*
 * Gets a unit direction and a hole rotation from two points by arctangent, answering pairs with
 * equal x exactly, without trigonometry.
 */
#include "drafting/pricking/StitchDirection.h"

#include <cmath>
#include <numbers>

void calcDirectionAndAngle(const TPointF& p1, const TPointF& p2, TPointF& dir, float& angle)
{
    const float dx = p2.x - p1.x;
    const float dy = p2.y - p1.y;
    // Coincident points also come here and get (0, 1) with rotation 0.
    if (dx == 0) {
        dir = dy >= 0 ? TPointF(0, 1) : TPointF(0, -1);
        angle = dy >= 0 ? 0.0f : 180.0f;
        return;
    }
    const double t = std::atan2(double(dy), double(dx));
    dir = TPointF(float(std::cos(t)), float(std::sin(t)));
    angle = float((t - std::numbers::pi / 2) * 180.0 / std::numbers::pi);
}
