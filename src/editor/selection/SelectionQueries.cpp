/*
 * Answers questions about groups, mandala sets and line types with a fresh look at the shapes on
 * each call, keeping nothing in between. The lists hold pointers to the drawing's own shapes, so
 * they are good only while those shapes live. setGroupSelected is the one function that changes
 * anything, and it writes through the caller's edit.
 */
#include "editor/selection/SelectionQueries.h"

#include "editor/document/Document.h"
#include "editor/document/DocumentEdit.h"
#include "editor/pallets/PalletList.h"
#include "editor/view/ViewBoundary.h"
#include "model/drawing/ShapeList.h"

#include <algorithm>

namespace {

// Keeps an id when a shape accepted by take first shows it: with all shapes taken, ids 3, 0, 5, 3
// give {3, 5}.
template <class Pred> std::vector<int> distinctGroupIDs(const TShapeList& drawing, Pred take)
{
    std::vector<int> ids;
    for (const auto& shape : drawing.shapes()) {
        const int id = shape->GroupID();
        if (id >= 1 && take(*shape) && std::find(ids.begin(), ids.end(), id) == ids.end())
            ids.push_back(id);
    }
    return ids;
}

} // namespace

std::vector<int> getSelectedGroupIDs(const TShapeList& drawing)
{
    return distinctGroupIDs(drawing, [](const TKV_Path& shape) { return shape.Selected(); });
}

std::vector<int> getGroupIDs(const TShapeList& drawing)
{
    return distinctGroupIDs(drawing, [](const TKV_Path&) { return true; });
}

// Unlike the id lists, this sets no lower limit: a groupId of 0 returns the ungrouped shapes that
// carry 0.
std::vector<const TKV_Path*> getShapesOfGroup(const TShapeList& drawing, int groupId)
{
    std::vector<const TKV_Path*> members;
    for (const TKV_Path* shape : drawing.shapes())
        if (shape->GroupID() == groupId)
            members.push_back(shape);
    return members;
}

// Looks only in the given list. The result of getSelectedShapes holds one copy per set, so for a
// nonzero id it yields at most one item.
std::vector<const TKV_Path*> getMandalaItems(const std::vector<const TKV_Path*>& shapes,
                                             int mandalaId)
{
    std::vector<const TKV_Path*> items;
    std::copy_if(shapes.begin(), shapes.end(), std::back_inserter(items),
                 [mandalaId](const TKV_Path* shape) { return shape->MandalaID() == mandalaId; });
    return items;
}

std::vector<const TKV_Path*> getMandalaItems(const TShapeList& drawing, int mandalaId)
{
    std::vector<const TKV_Path*> items;
    for (const TKV_Path* shape : drawing.shapes())
        if (shape->MandalaID() == mandalaId)
            items.push_back(shape);
    return items;
}

int countSelectedShapesOfType(const TShapeList& drawing, const QString& shapeType)
{
    const auto& shapes = drawing.shapes();
    return int(std::count_if(shapes.begin(), shapes.end(), [&](const auto& shape) {
        return shape->Selected() && shape->ShapeType() == shapeType;
    }));
}

TPointF getCenterOfShapes(const std::vector<const TKV_Path*>& shapes)
{
    return getBoundaryOfShapes(shapes).centerPoint();
}

bool setGroupSelected(TDocumentEdit& edit, int groupId, bool value)
{
    bool changed = false;
    for (const TKV_Path* shape : edit.document().PathList().shapes()) {
        // Shapes that already have the value are not marked, so a second call with the same
        // arguments returns false.
        if (shape->GroupID() == groupId && shape->Selected() != value) {
            edit.mark(shape->ID())->SetSelected(value);
            changed = true;
        }
    }
    return changed;
}

bool isOfHiddenLineType(const TPalletList& pallets, const TKV_Path& shape)
{
    // A null pallet counts as not hidden, so a shape without a palette entry can still be
    // selected.
    const TDrawPallet* pallet = pallets.at(pallets.findPalletOfShape(shape));
    return pallet && !pallet->IsVisible();
}
