/*
 * Puts a copy of a template part into the drawing, finishing its geometry before the document edit
 * opens, so the template itself is not altered.
 */
#include "exchange/repository/PartPlacement.h"

#include "editor/Editor.h"
#include "editor/document/DocumentEdit.h"
#include "editor/layers/LayerModes.h"
#include "editor/view/ViewTransform.h"
#include "model/shape/KV_Path.h"
#include "platform/Matrix.h"

#include <cmath>

TKV_Path* addPartToCanvas(TEditor& editor, const TKV_Path& part, const TPointF& rp,
                          const TPointF& vector)
{
    std::unique_ptr<TKV_Path> copy = part.createCopy();
    const TRectF box = copy->getBoundary(false);
    // Both coordinates must be -1 to ask for the default spot; (-1, 5) is an ordinary point.
    if (rp.x == -1.0f && rp.y == -1.0f) {
        const TPointF corner = editor.View().screenToReal({50, 50}, false);
        copy->editData().Translate(corner.x - box.Left, corner.y - box.Top);
    } else {
        const double cx = (double(box.Left) + double(box.Right)) / 2;
        const double cy = (double(box.Top) + double(box.Bottom)) / 2;
        const double angle = std::atan2(double(vector.y), double(vector.x));
        TPathData& data = copy->editData();
        // The centre goes to the origin first because the rotation turns about it. A `vector` of
        // (0, 1) gives a quarter turn, and (0, 0) gives angle 0.
        data.Translate(float(-cx), float(-cy));
        data.ApplyMatrix(TMatrix::rotation(angle));
        data.Translate(rp.x, rp.y);
    }
    // The box measured above belongs to the old position.
    copy->resetBoundary();
    copy->getBoundary(true);
    TDocumentEdit edit(editor.Document());
    TKV_Path* added = edit.add(std::move(copy), editor.Layers().ActiveLayer());
    edit.commit();
    return added;
}
