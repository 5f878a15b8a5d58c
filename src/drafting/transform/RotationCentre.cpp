#include "drafting/transform/RotationCentre.h"

#include "editor/Editor.h"
#include "editor/selection/SelectionQueries.h"
#include "model/shape/KV_Path.h"

std::optional<TPointF> fixRotationCentre(TEditor& editor, const std::vector<TKV_Path*>& shapes)
{
    TRotationCentre& centre = editor.Selection().RotationCentre();
    if (centre.Specified)
        return centre.Point;
    if (shapes.empty())
        return std::nullopt;
    if (shapes.size() == 1 && shapes.front()->is(TShapeKind::Other))
        centre.Point = shapes.front()->GetCenter();
    else
        centre.Point = getCenterOfShapes(shapes);
    centre.Specified = true;
    return centre.Point;
}

void dropAutomaticRotationCentre(TEditor& editor)
{
    TRotationCentre& centre = editor.Selection().RotationCentre();
    if (!centre.ManuallySet)
        centre.Specified = false;
}

void actSetAsRotationCenterExecute(TEditor& editor)
{
    const TSnapState& snap = editor.Snap();
    TRotationCentre& centre = editor.Selection().RotationCentre();
    centre.Point = snap.StickyExists()
                       ? snap.StickyPoint()
                       : editor.View().screenToReal(editor.Mouse().LastMousePos(), false);
    centre.Specified = true;
    centre.ManuallySet = true;
    editor.Snapping().Gestures().RotationCenter = centre.Point;
    editor.repaintCanvas();
}
