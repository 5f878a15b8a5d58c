#pragma once

#include "editor/ShiftState.h"
#include "editor/mouse/MouseEvent.h"

#include <QPointF>
#include <Qt>
#include <optional>

class QWheelEvent;

// Qt's event values as the editor takes them, converted in this one place.

// Modifier keys and held mouse buttons.
TShiftState shiftStateOf(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons = {});
// The left, right or middle button; nothing for the others.
std::optional<TMouseButton> mouseButtonOf(Qt::MouseButton button);
// The wheel's step: the vertical angle, else the horizontal one (X11 turns Alt + wheel into a
// horizontal wheel).
int wheelDeltaOf(const QWheelEvent& event);
