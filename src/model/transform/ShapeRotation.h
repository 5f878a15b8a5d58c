#pragma once

#include "platform/PointF.h"

class TKV_Path;

// Turning one shape about a centre by an angle in degrees (positive: clockwise on the screen).
// The shape keeps its identity; only its geometry is rebuilt.

// Whether rotateShape changes the shape: lines, Bezier curves, circular arcs, ellipses, dots,
// stitching holes, templates and texts turn. An arc whose radii differ by more than 0.01 mm
// cannot be turned as an arc and stays, and so does a hole that stays in place (`holesOnly`: the
// selection is only holes, each turns about its own centre) when its iron cannot make it again.
bool canRotate(const TKV_Path& shape, bool holesOnly);

// Turns the shape: its defining points about `centre`, rebuilt by type. An ellipse moves but
// keeps its axis-parallel width and height; a hole is made again with its rotation + angle (in
// place when `holesOnly`); a template or text turns its outline and adds the angle to its
// rotation. Shapes canRotate refuses stay as they are.
void rotateShape(TKV_Path& shape, const TPointF& centre, float angle, bool holesOnly);

// Turns the outline of a template or text about `centre` and puts its start and end on the
// corners of the new box, its centre in the middle. Other types are left alone.
void rotatePathData(TKV_Path& shape, const TPointF& centre, float angle);
