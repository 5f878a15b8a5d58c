#pragma once

#include "editor/controlpoints/BezierEditing.h"

// What the control-point gesture, the painters and the joint commands share.
struct TControlPointState {
    // The control point being dragged; IsBezierEditing only while the left button holds it.
    TBezierEditingInfo Dragged;
    // The control point the joint commands act on: the one under the last right click or double
    // click; forgotten at the next press.
    TBezierEditingInfo Target;
};
