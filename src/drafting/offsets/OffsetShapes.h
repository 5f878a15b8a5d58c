#pragma once

#include "platform/PointF.h"

class TEditor;

// Offsets every selected line, arc, ellipse and Bezier curve by `distance` to the side of the
// cursor M (mm), with the pen of new shapes: outside mandala mode onto the active layer, in it as
// a new mandala set each. Curve ends that land next to line ends are snapped onto them; one undo
// step, then everything is deselected. The number of shapes made.
int makeOffsetShapes(TEditor& editor, double distance, const TPointF& M);
