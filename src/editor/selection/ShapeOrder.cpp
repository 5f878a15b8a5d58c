/*
 * Reorders the selected shapes in the drawing list, one move at a time inside a single document
 * edit, and commits only if the sequence of ids differs from the one noted before the first move.
 */
#include "editor/selection/ShapeOrder.h"

#include "editor/Editor.h"
#include "editor/document/Document.h"
#include "editor/document/DocumentEdit.h"
#include "editor/selection/Selection.h"
#include "editor/selection/SelectionQueries.h"

namespace {

std::vector<int> idsInDrawingOrder(const TShapeList& drawing)
{
    std::vector<int> ids;
    ids.reserve(drawing.shapes().size());
    for (const TKV_Path* shape : drawing.shapes())
        ids.push_back(shape->ID());
    return ids;
}

} // namespace

void orderSelection(TEditor& editor, TShapeOrder order)
{
    const std::vector<const TKV_Path*> selected = editor.Selection().getSelectedShapes(false, true);
    if (selected.empty())
        return;
    const TShapeList& drawing = editor.PathList();
    // Copied as ids now, because drawing is a reference and shows the list as the edit changes it.
    const std::vector<int> before = idsInDrawingOrder(drawing);
    TDocumentEdit edit(editor.Document());
    for (const TKV_Path* shape : selected) {
        const std::vector<const TKV_Path*> moving =
            shape->MandalaID() != 0 ? getMandalaItems(drawing, shape->MandalaID())
                                    : std::vector<const TKV_Path*>{shape};
        // Each move goes to the same end slot and pushes earlier ones inward: with A and B
        // selected in A, B, C, BringToFront gives C, A, B and SendToBack gives B, A, C.
        for (const TKV_Path* item : moving)
            edit.moveInOrder(item->ID(),
                             order == TShapeOrder::BringToFront ? drawing.Count() - 1 : 0);
    }
    // A new paint order is one undo step; moves that left it as it was record nothing.
    if (idsInDrawingOrder(drawing) == before)
        return;
    edit.restyled();
    edit.commit();
}
