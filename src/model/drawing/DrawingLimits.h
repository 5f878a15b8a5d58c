#pragma once

#include "platform/PathData.h"

// No drawing reaches a kilometre from its origin; outlines beyond that come from damaged or
// hostile files and would make measuring and flattening run away (mm).
constexpr double kMaxDrawingCoordinate = 1000000.0;

// Whether a coordinate lies within kMaxDrawingCoordinate of the origin (NaN does not).
inline bool liesWithinAnyDrawing(double coordinate)
{
    return coordinate >= -kMaxDrawingCoordinate && coordinate <= kMaxDrawingCoordinate;
}

// Whether every point of the outline lies within kMaxDrawingCoordinate of the origin on both
// axes (non-finite points do not).
bool liesWithinAnyDrawing(const TPathData& path);
bool liesWithinAnyDrawing(const TPointF& point);
