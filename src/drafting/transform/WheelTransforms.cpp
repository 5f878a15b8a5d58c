/*
 * Turns wheel notches into small scale and rotate steps through two handlers, told apart by the
 * modifier keys. Each one applies its step and, if shapes were changed, adds a signed notch to the
 * document's count. A handler returns false when its keys aren't held, leaving the notch to
 * others.
 */
#include "drafting/transform/WheelTransforms.h"

#include "drafting/transform/RotateCommand.h"
#include "drafting/transform/ScaleCommand.h"
#include "editor/Editor.h"
#include "editor/document/Document.h"
#include "editor/document/DocumentEdit.h"
#include "editor/mouse/MouseDispatcher.h"

namespace {

constexpr float kScaleUp = 1.01f;
constexpr float kScaleDown = 0.99f;
constexpr float kDegreesPerNotch = 1.0f;

bool held(TShiftState shift, TShiftStateFlag flag)
{
    return shift.testFlag(flag);
}

} // namespace

void addWheelTransforms(TEditor& editor)
{
    TMouseDispatcher& mouse = editor.Mouse();
    mouse.addWheelHandler(wheelrank::ScaleSelection, [&editor](int delta, TShiftState shift) {
        // The rotate handler also accepts Ctrl + Shift, as it tests Ctrl alone, so the scale
        // handler has to be asked first; the wheelrank values must keep that order.
        if (!held(shift, TShiftStateFlag::Ctrl) || !held(shift, TShiftStateFlag::Shift))
            return false;
        // Only the sign of delta matters: 120 and 240 both give one step.
        const bool up = delta > 0;
        if (scaleSelectedShapes(editor, false, up ? kScaleUp : kScaleDown,
                                up ? kScaleUp : kScaleDown))
            TDocumentEdit(editor.Document()).countWheelNotch(TWheelNotch::Scale, up ? 1 : -1);
        // The notch is claimed even when nothing was scaled, and then it isn't counted.
        return true;
    });
    mouse.addWheelHandler(wheelrank::RotateSelection, [&editor](int delta, TShiftState shift) {
        if (!held(shift, TShiftStateFlag::Ctrl))
            return false;
        const bool forward = delta > 0;
        if (rotateSelectedShapes(editor, false, forward ? -kDegreesPerNotch : kDegreesPerNotch))
            TDocumentEdit(editor.Document()).countWheelNotch(TWheelNotch::Rotate, forward ? -1 : 1);
        return true;
    });
}
