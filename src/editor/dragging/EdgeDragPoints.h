#pragma once

#include "editor/ShiftState.h"
#include "editor/paint/ShapePaintContext.h"
#include "platform/PointF.h"

class TEditor;
class TKV_Path;
struct TEdgeDragState;

// Start, end and sweep of the shape as the end drag under way would leave it (millimetres): the
// dragged end at the snap point (unless Ctrl is held) or under the mouse; a line keeps its
// direction with Shift; an arc's moving end stays on its circle with a snapped sweep; a circle
// dragged by its centre follows it, by its corner with Shift stays round. The stored values for
// a shape that no end drag holds or that belongs to a group.
TEdgeDragPoints calcEdgeDraggingPoints(const TEditor& editor, const TEdgeDragState& drag,
                                       const TKV_Path& shape);

// The sweep of an arc whose `moving` end is dragged while `fixed` stays; `moving` is put on the
// arc's circle. The angle between the ends snaps to whole multiples of 5 degrees within 1 degree,
// else to whole degrees within 0.1, unless Ctrl is held. `invert` for a dragged start. The sweep
// keeps the sign of the stored one.
float calcArcSweepFromDrag(const TPointF& fixed, TPointF& moving, bool invert, const TKV_Path& arc,
                           bool ctrlHeld);
