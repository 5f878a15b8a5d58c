/*
 * Translates Qt's modifiers, mouse buttons and wheel angle into the editor's own values, with no
 * state kept between calls.
 */
#include "editor/ui/QtEventValues.h"

#include <QWheelEvent>

TShiftState shiftStateOf(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons)
{
    TShiftState shift;
    // Flags add up: Shift and Ctrl held with the left button down give Shift, Ctrl and Left.
    // Whatever is not in the two tables is dropped.
    const std::pair<Qt::KeyboardModifier, TShiftStateFlag> keys[] = {
        {Qt::ShiftModifier, TShiftStateFlag::Shift},
        {Qt::AltModifier, TShiftStateFlag::Alt},
        {Qt::ControlModifier, TShiftStateFlag::Ctrl}};
    for (const auto& [qt, ours] : keys) {
        if (modifiers & qt)
            shift |= ours;
    }
    const std::pair<Qt::MouseButton, TShiftStateFlag> mouse[] = {
        {Qt::LeftButton, TShiftStateFlag::Left},
        {Qt::RightButton, TShiftStateFlag::Right},
        {Qt::MiddleButton, TShiftStateFlag::Middle}};
    for (const auto& [qt, ours] : mouse) {
        if (buttons & qt)
            shift |= ours;
    }
    return shift;
}

std::optional<TMouseButton> mouseButtonOf(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return TMouseButton::Left;
    case Qt::RightButton:
        return TMouseButton::Right;
    case Qt::MiddleButton:
        return TMouseButton::Middle;
    default:
        return std::nullopt;
    }
}

int wheelDeltaOf(const QWheelEvent& event)
{
    const QPoint angle = event.angleDelta();
    // A step of (0, 120) gives 120, and so does a horizontal one of (120, 0); when both are set, y
    // wins.
    return angle.y() != 0 ? angle.y() : angle.x();
}
