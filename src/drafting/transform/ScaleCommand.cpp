/*
 * Supplies the test and the step for a scaling, which runShapeTransform applies to each accepted
 * shape about the common centre. A shape in a mandala set also takes the set's templates and texts
 * along, within the same edit, so that they are part of the same commit.
 */
#include "drafting/transform/ScaleCommand.h"

#include "drafting/transform/TransformRun.h"
#include "editor/Editor.h"
#include "editor/document/DocumentEdit.h"
#include "editor/selection/Selection.h"
#include "editor/selection/SelectionQueries.h"
#include "model/shape/KV_Path.h"
#include "model/transform/ShapeScaling.h"

namespace {

// The templates and texts of the shape's mandala set, other than the shape, scale about their own
// centres.
void scaleMandalaOutlines(TEditor& editor, const TKV_Path& shape, float sx, float sy,
                          TDocumentEdit& edit)
{
    std::vector<int> ids;
    for (const TKV_Path* member : getMandalaItems(editor.PathList(), shape.MandalaID())) {
        // The shape itself has been scaled already and would otherwise be scaled twice.
        if (member != &shape && (member->is(TShapeKind::Other) || member->is(TShapeKind::Text)))
            ids.push_back(member->ID());
    }
    for (TKV_Path* member : edit.changeAll(ids))
        scalePathData(*member, member->GetCenter(), sx, sy);
}

} // namespace

bool scaleShapes(TEditor& editor, const std::vector<const TKV_Path*>& shapes, bool snapshot,
                 float sx, float sy)
{
    TShapeTransform transform;
    transform.changes = canScale;
    transform.apply = [&](TKV_Path& shape, const TPointF& centre, bool holesOnly,
                          TDocumentEdit& edit) {
        scaleShape(shape, centre, sx, sy, holesOnly);
        // This runs for each listed shape that is in a set, so the list should hold one member per
        // set. Two members with a factor of 2 would scale a third one, a template, to 4 times its
        // size.
        if (shape.MandalaID() > 0)
            scaleMandalaOutlines(editor, shape, sx, sy, edit);
    };
    return runShapeTransform(editor, shapes, snapshot, transform);
}

bool scaleSelectedShapes(TEditor& editor, bool snapshot, float sx, float sy)
{
    return scaleShapes(editor, editor.Selection().getSelectedShapes(false, false), snapshot, sx,
                       sy);
}
