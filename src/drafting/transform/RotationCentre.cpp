#include "drafting/transform/RotationCentre.h"

#include "editor/Editor.h"
#include "editor/document/Document.h"
#include "editor/document/DocumentEdit.h"
#include "editor/mouse/MouseDispatcher.h"
#include "editor/selection/Selection.h"
#include "editor/selection/SelectionQueries.h"
#include "editor/snapping/SnapState.h"
#include "editor/snapping/Snapping.h"
#include "editor/view/ViewTransform.h"
#include "model/shape/KV_Path.h"

std::optional<TPointF> fixRotationCentre(TEditor& editor,
                                         const std::vector<const TKV_Path*>& shapes)
{
    TRotationCentre& centre = editor.Selection().RotationCentre();
    if (centre.Specified)
        return centre.Point;
    if (shapes.empty())
        return std::nullopt;
    // GetCenter settles the ends and centre that a template path stores from its box when the
    // box is found for the first time: that is no step of the drawing, so nothing is recorded.
    if (shapes.size() == 1 && shapes.front()->is(TShapeKind::Other))
        centre.Point = TDocumentEdit(editor.Document()).amend(shapes.front()->ID())->GetCenter();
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
