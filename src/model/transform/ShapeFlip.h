#pragma once

#include "platform/PointF.h"

class TKV_Path;

// Mirroring one shape about the vertical (horizontally) or horizontal line through a centre.

// Horizontally (2 centre.x - x, y), else (x, 2 centre.y - y).
TPointF mirrorPoint(const TPointF& point, const TPointF& centre, bool horizontally);

// Whether flipShape changes the shape: every drawn type but texts, which keep their reading
// direction and stay where they are.
bool canFlip(const TKV_Path& shape);

// Mirrors the shape, rebuilt by type: an arc's sweep changes sign; an ellipse keeps its size; a
// dot takes `dotRadius`; a hole's angle r becomes 180 - r (horizontally) or 360 - r, in 0..360;
// a template's outline is mirrored.
void flipShape(TKV_Path& shape, const TPointF& centre, bool horizontally, float dotRadius);
