#include "drafting/transform/ReversePath.h"

#include "editor/Editor.h"
#include "editor/document/DocumentEdit.h"
#include "model/shape/KV_Path.h"

bool actReversePathExecute(TEditor& editor)
{
    TDocumentEdit edit(editor.Document());
    for (const auto& owned : editor.PathList().shapes()) {
        TKV_Path& shape = *owned;
        if (!shape.Selected() || !(shape.is(TShapeKind::Line) || shape.is(TShapeKind::Bezier) ||
                                   shape.is(TShapeKind::Arc)))
            continue;
        edit.restyle(shape.ID());
        shape.reversePath();
    }
    return edit.commit();
}
