#pragma once

#include "platform/PointF.h"

class TEditor;

// The turn (degrees, -90 to 90) that brings a line of direction `direction` onto the horizontal
// or the vertical axis, as rotateUnitVector turns.
float turnOntoAxis(TPointF direction, bool horizontal);

// "Make the specified line horizontal" / "... vertical": the whole selection turns by the turn
// that brings the right-clicked line onto the axis, about the rotation centre, as one undo step.
// Nothing unless the right-clicked shape is a line.
void actMakeSelectedLineAxisExecute(TEditor& editor, bool horizontal);
