#pragma once

#include "editor/ShiftState.h"
#include "platform/PointF.h"

enum class TMouseButton { Left, Right, Middle };

// A press, move or release on the canvas: modifiers and held buttons, position in canvas pixels.
struct TMouseEvent {
    TMouseButton Button = TMouseButton::Left; // the button pressed or released; a move's is Left
    TShiftState Shift;
    TPointF Pos;
};

// A release that no gesture took, as the click handlers see it.
struct TCanvasClick {
    TMouseButton Button = TMouseButton::Left;
    TShiftState Shift;
    TPointF Pos; // canvas pixels
    // The drawing point: the snap point when one is shown, else the point under the mouse
    // without snapping (millimetres).
    TPointF Point;
    // Released less than one pixel from where it was pressed.
    bool IsClick = false;
};
