#pragma once

#include "editor/ShiftState.h"
#include "platform/PointF.h"

class TEditor;

// Select All: every shape of the active layer, when that layer is visible, whose line type is
// visible or has no palette entry.
void actSelectAllExecute(TEditor& editor);
// Deselect All: nothing selected, and the pressed tool's clicked points dropped.
void actDeselectAllExecute(TEditor& editor);
// The rubber band from p1 to p2 (canvas pixels) selects the shapes lying wholly inside it: of the
// active layer, on a visible layer, not of a hidden line type (unless from the leather catalog).
// Ctrl adds to the selection (else it is replaced), Shift takes only stitching holes, Alt reaches
// every visible layer.
void selectInRange(TEditor& editor, const TPointF& p1, const TPointF& p2, TShiftState shift);
