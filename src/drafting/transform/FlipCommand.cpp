#include "drafting/transform/FlipCommand.h"

#include "editor/Editor.h"
#include "editor/document/DocumentEdit.h"
#include "editor/selection/SelectionQueries.h"
#include "model/shape/KV_Path.h"
#include "model/transform/ShapeFlip.h"

bool actFlipSelectedPathsExecute(TEditor& editor, bool horizontally)
{
    const std::vector<TKV_Path*> selected = editor.Selection().getSelectedShapes(false, false);
    std::vector<TKV_Path*> flipping;
    std::vector<int> ids;
    for (TKV_Path* shape : selected) {
        if (canFlip(*shape)) {
            flipping.push_back(shape);
            ids.push_back(shape->ID());
        }
    }
    if (flipping.empty())
        return false;
    const TPointF centre = getCenterOfShapes(selected);
    const float dotRadius = editor.Display().BackgroundColors().StrokeDefs.DotRadius;
    TDocumentEdit edit(editor.Document());
    edit.changeAll(ids);
    for (TKV_Path* shape : flipping)
        flipShape(*shape, centre, horizontally, dotRadius);
    editor.Selection().resetSelectedGroupBoundaries();
    return edit.commit();
}
