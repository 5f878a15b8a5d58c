/*
 * Reverses the selected open outlines in a single edit, whose commit gives the result.
 */
#include "drafting/transform/ReversePath.h"

#include "editor/Editor.h"
#include "editor/document/Document.h"
#include "editor/document/DocumentEdit.h"
#include "model/shape/KV_Path.h"

bool actReversePathExecute(TEditor& editor)
{
    TDocumentEdit edit(editor.Document());
    for (const TKV_Path* shape : editor.PathList().shapes()) {
        if (!shape->Selected() || !(shape->is(TShapeKind::Line) || shape->is(TShapeKind::Bezier) ||
                                    shape->is(TShapeKind::Arc)))
            continue;
        // Restyling is enough because no outline moves; a change through changeAll would drop the
        // intersections.
        edit.restyle(shape->ID())->reversePath();
    }
    return edit.commit();
}
