/*
 * Works out the turn that lays the right-clicked line along an axis and passes it to the editor's
 * selection transforms, which apply it to the selection.
 */
#include "drafting/dialogs/LineAxisCommand.h"

#include "editor/Editor.h"
#include "editor/keys/KeyRules.h"
#include "editor/keys/SelectionTransforms.h"
#include "editor/mouse/RightClickMenu.h"
#include "model/geometry/Geometry.h"
#include "model/shape/KV_Path.h"

#include <cmath>

float turnOntoAxis(TPointF direction, bool horizontal)
{
    const TPointF axis = horizontal ? TPointF(100, 0) : TPointF(0, 100);
    float angle = calcAngleBetween(direction, axis);
    // A line lies on an axis either way round, so the turn is folded to at most 90 degrees: 170
    // becomes -10.
    if (angle > 90)
        angle -= 180;
    if (angle < -90)
        angle += 180;
    // Both senses of the turn are tried and the result closer to the axis decides; on a tie -angle
    // is returned.
    const TPointF plus = rotateUnitVector(direction, angle);
    const TPointF minus = rotateUnitVector(direction, -angle);
    // The turn whose result has the smaller component across the axis.
    const bool minusLeavesMore = horizontal ? std::fabs(minus.y) > std::fabs(plus.y)
                                            : std::fabs(minus.x) > std::fabs(plus.x);
    return minusLeavesMore ? angle : -angle;
}

void actMakeSelectedLineAxisExecute(TEditor& editor, bool horizontal)
{
    const TKV_Path* line = rightClickedShape(editor);
    if (!line || !line->is(TShapeKind::Line))
        return;
    ISelectionTransforms* transforms = editor.Keys().SelectionTransforms();
    if (!transforms)
        return;
    transforms->rotateSelectedShapes(turnOntoAxis(line->EndPt() - line->StartPt(), horizontal));
}
