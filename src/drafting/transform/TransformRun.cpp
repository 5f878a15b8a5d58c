/*
 * Carries out a rotation or scaling whose test and step come from the caller. The test picks the
 * ids first, and only when some are left is an edit opened, the step applied to each shape and the
 * edit committed.
 */
#include "drafting/transform/TransformRun.h"

#include "drafting/transform/RotationCentre.h"
#include "editor/Editor.h"
#include "editor/document/Document.h"
#include "editor/document/DocumentEdit.h"
#include "editor/selection/Selection.h"
#include "editor/status/StatusInfo.h"
#include "model/shape/KV_Path.h"

#include <algorithm>

void showRotationLimitation(TEditor& editor)
{
    editor.Status().setStatusText(editor.translate(
        QStringLiteral("RotationLimitation"),
        QStringLiteral("In the current version, only certain shapes can be rotated/scaled.")));
}

bool runShapeTransform(TEditor& editor, const std::vector<const TKV_Path*>& shapes, bool snapshot,
                       const TShapeTransform& transform)
{
    const std::optional<TPointF> centre = fixRotationCentre(editor, shapes);
    // This is also true for an empty list, which does no harm as no ids come out of it.
    const bool holesOnly = std::all_of(shapes.begin(), shapes.end(),
                                       [](const TKV_Path* s) { return s->is(TShapeKind::Hole); });
    std::vector<int> ids;
    // There is no centre when the list is empty and none was kept; the ids then stay empty and the
    // status line answers.
    if (centre) {
        for (const TKV_Path* shape : shapes) {
            if (transform.changes(*shape, holesOnly))
                ids.push_back(shape->ID());
        }
    }
    if (ids.empty()) {
        showRotationLimitation(editor);
        return false;
    }
    TDocumentEdit edit(editor.Document());
    // The centre was fixed before this loop, so shapes already changed do not shift it for the
    // rest.
    for (TKV_Path* shape : edit.changeAll(ids))
        transform.apply(*shape, *centre, holesOnly, edit);
    editor.Selection().resetSelectedGroupBoundaries();
    if (snapshot)
        edit.commit();
    else
        edit.commitWithoutSnapshot();
    return true;
}
