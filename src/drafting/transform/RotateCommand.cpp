/*
 * Supplies the test and the step for a rotation, while runShapeTransform finds the centre, chooses
 * the shapes and commits.
 */
#include "drafting/transform/RotateCommand.h"

#include "drafting/transform/TransformRun.h"
#include "editor/Editor.h"
#include "editor/EditorControls.h"
#include "editor/EditorHost.h"
#include "editor/selection/Selection.h"
#include "model/shape/KV_Path.h"
#include "model/transform/ShapeRotation.h"

bool rotateShapes(TEditor& editor, const std::vector<const TKV_Path*>& shapes, bool snapshot,
                  float angle)
{
    const bool single = shapes.size() == 1;
    TShapeTransform transform;
    transform.changes = canRotate;
    // Capturing by reference works because runShapeTransform calls this before it returns.
    transform.apply = [&](TKV_Path& shape, const TPointF& centre, bool holesOnly,
                          TDocumentEdit&) {
        rotateShape(shape, centre, angle, holesOnly);
        // The rotation field can show one angle only, so it follows a text that is turned alone.
        // It takes the shape's angle after the turn, not the step `angle`.
        if (single && shape.is(TShapeKind::Text)) {
            editor.Controls().nbTextRotation = shape.Rotation();
            editor.Host().refreshControls();
        }
    };
    return runShapeTransform(editor, shapes, snapshot, transform);
}

bool rotateSelectedShapes(TEditor& editor, bool snapshot, float angle)
{
    return rotateShapes(editor, editor.Selection().getSelectedShapes(false, false), snapshot,
                        angle);
}
