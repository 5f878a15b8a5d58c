#pragma once

#include "editor/ShiftState.h"
#include "platform/PointF.h"

class TEditor;

// Selects the lines, Bezier curves and arcs joined end to end (within 0.1 mm) to the one under
// the canvas point `pt`, walking from both its ends; the shape under the point itself is left as
// it is. Without Ctrl the chain stays on that shape's layer; shapes of hidden line types or on
// hidden layers are passed over. With `all` every branch at a joint is followed, else only the
// first. True when a shape was selected.
bool selectConnectedChain(TEditor& editor, const TPointF& pt, bool all, TShiftState shift);

// A double click selects the chain under the mouse; the click before it has selected the shape
// there. With nothing selected it activates the layer of the shape under the mouse instead.
void addChainSelection(TEditor& editor);
