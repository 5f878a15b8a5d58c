#include "editor/selection/ShapeOrder.h"

#include "editor/Editor.h"
#include "editor/document/DocumentEdit.h"
#include "editor/selection/SelectionQueries.h"

namespace {

std::vector<int> idsInDrawingOrder(const TShapeList& drawing)
{
    std::vector<int> ids;
    ids.reserve(drawing.shapes().size());
    for (const auto& shape : drawing.shapes())
        ids.push_back(shape->ID());
    return ids;
}

} // namespace

void orderSelection(TEditor& editor, TShapeOrder order)
{
    const std::vector<TKV_Path*> selected = editor.Selection().getSelectedShapes(false, true);
    if (selected.empty())
        return;
    TShapeList& drawing = editor.PathList();
    const std::vector<int> before = idsInDrawingOrder(drawing);
    for (TKV_Path* shape : selected) {
        const std::vector<TKV_Path*> moving = shape->MandalaID() != 0
                                                  ? getMandalaItems(drawing, shape->MandalaID())
                                                  : std::vector<TKV_Path*>{shape};
        for (const TKV_Path* item : moving) {
            const int at = drawing.indexOf(item);
            drawing.move(at, order == TShapeOrder::BringToFront ? drawing.Count() - 1 : 0);
        }
    }
    if (idsInDrawingOrder(drawing) == before)
        return;
    TDocumentEdit edit(editor.Document());
    edit.restyled();
    edit.commit();
}
