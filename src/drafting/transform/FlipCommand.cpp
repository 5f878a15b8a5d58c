/*
 * Picks the selected shapes that can be flipped and mirrors them about one common centre in a
 * single edit.
 */
#include "drafting/transform/FlipCommand.h"

#include "editor/Editor.h"
#include "editor/document/Document.h"
#include "editor/document/DocumentEdit.h"
#include "editor/selection/Selection.h"
#include "editor/selection/SelectionQueries.h"
#include "editor/view/DisplayToggles.h"
#include "model/shape/KV_Path.h"
#include "model/transform/ShapeFlip.h"

bool actFlipSelectedPathsExecute(TEditor& editor, bool horizontally)
{
    const std::vector<const TKV_Path*> selected =
        editor.Selection().getSelectedShapes(false, false);
    std::vector<int> ids;
    for (const TKV_Path* shape : selected) {
        if (canFlip(*shape))
            ids.push_back(shape->ID());
    }
    if (ids.empty())
        return false;
    // The centre is that of the whole selection, shapes that cannot flip included. It is taken
    // before the first change, since a box measured during the loop would move with the shapes
    // already mirrored.
    const TPointF centre = getCenterOfShapes(selected);
    const float dotRadius = editor.Display().BackgroundColors().StrokeDefs.DotRadius;
    TDocumentEdit edit(editor.Document());
    for (TKV_Path* shape : edit.changeAll(ids))
        flipShape(*shape, centre, horizontally, dotRadius);
    editor.Selection().resetSelectedGroupBoundaries();
    return edit.commit();
}
