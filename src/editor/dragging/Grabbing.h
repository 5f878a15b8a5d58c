#pragma once

#include "editor/snapping/Snapping.h"
#include "platform/PointF.h"

#include <vector>

class TEditor;
class TKV_Path;

// What a drag takes hold of at its first move: the selected shapes' ends and handles under the
// mouse, and the grip point that leads a shape drag.

// The ends and handles of the selected shapes at the canvas point `pos`, in drawing order, into
// `edges` (emptied first): a line's, Bezier's or arc's start and end within 10 pixels; with
// circle handles an ellipse's centre (a start entry, which also makes the centre the rotation
// centre) or else its first box corner within 7 pixels (an end entry); a dot's or hole's centre
// within 7 pixels while it is the only selected shape. True when anything was found;
// `circleHandle` tells whether an ellipse handle was, which starts a shape drag.
bool collectDraggableEdges(TEditor& editor, std::vector<TEdgeDraggingInfo>& edges,
                           bool withCircleHandles, const TPointF& pos, bool& circleHandle);

// Makes the grip point of the selected hits nearest the snapped mouse position the rotation
// centre, which then leads the shape drag (snapping, grid).
void setRotationCenterFromGrip(TEditor& editor, const std::vector<const TKV_Path*>& hits);
