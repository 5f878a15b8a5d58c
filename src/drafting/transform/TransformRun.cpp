#include "drafting/transform/TransformRun.h"

#include "drafting/transform/RotationCentre.h"
#include "editor/Editor.h"
#include "editor/document/DocumentEdit.h"
#include "model/shape/KV_Path.h"

#include <algorithm>

void showRotationLimitation(TEditor& editor)
{
    editor.Status().setStatusText(editor.translate(
        QStringLiteral("RotationLimitation"),
        QStringLiteral("In the current version, only certain shapes can be rotated/scaled.")));
}

bool runShapeTransform(TEditor& editor, const std::vector<TKV_Path*>& shapes, bool snapshot,
                       const TShapeTransform& transform)
{
    const std::optional<TPointF> centre = fixRotationCentre(editor, shapes);
    const bool holesOnly = std::all_of(shapes.begin(), shapes.end(),
                                       [](const TKV_Path* s) { return s->is(TShapeKind::Hole); });
    std::vector<TKV_Path*> changing;
    if (centre) {
        for (TKV_Path* shape : shapes) {
            if (transform.changes(*shape, holesOnly))
                changing.push_back(shape);
        }
    }
    if (changing.empty()) {
        showRotationLimitation(editor);
        return false;
    }
    TDocumentEdit edit(editor.Document());
    std::vector<int> ids;
    ids.reserve(changing.size());
    for (const TKV_Path* shape : changing)
        ids.push_back(shape->ID());
    edit.changeAll(ids);
    for (TKV_Path* shape : changing)
        transform.apply(*shape, *centre, holesOnly, edit);
    editor.Selection().resetSelectedGroupBoundaries();
    if (snapshot)
        edit.commit();
    else
        edit.commitWithoutSnapshot();
    return true;
}
