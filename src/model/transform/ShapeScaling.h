#pragma once

#include "platform/PointF.h"

class TKV_Path;

// Resizing one shape about a centre by separate factors for x and y (1 = unchanged).

// centre + (sx * (point.x - centre.x), sy * (point.y - centre.y)).
TPointF scalePoint(const TPointF& point, const TPointF& centre, float sx, float sy);

// Whether scaleShape changes the shape: every drawn type scales, except stitching holes when the
// selection is only holes (`holesOnly`): they keep their size and place.
bool canScale(const TKV_Path& shape, bool holesOnly);

// Scales the shape about `centre`, rebuilt by type: an arc's radii become (sx * width,
// sy * height), an elliptic arc when the factors differ; an ellipse's width and height scale;
// dots and holes move with their centre and keep their size; a template scales about the
// centre, or about its own centre when it belongs to a mandala set; a text scales its outline
// and its font size by the mean factor.
void scaleShape(TKV_Path& shape, const TPointF& centre, float sx, float sy, bool holesOnly);

// Scales the outline of a template or text about `centre` and puts its start and end on the
// corners of the new box, its centre in the middle. Other types are left alone.
void scalePathData(TKV_Path& shape, const TPointF& centre, float sx, float sy);
