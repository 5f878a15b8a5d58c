// The snapping area's common parts: which shapes a query looks at, which it skips, and the index
// of the drawing's intersections. The queries themselves are in ShapePicking.cpp,
// SnapSearch.cpp and PointQueries.cpp.
#include "editor/snapping/Snapping.h"

#include "editor/Editor.h"
#include "editor/document/Document.h"
#include "editor/layers/LayerModes.h"
#include "editor/pallets/Pallets.h"

#include <cmath>
#include <numeric>

TSnapping::TSnapping(TEditor& editor) : FEditor(editor), FHighlights(editor) {}

void TSnapping::candidatesNear(const TShapeList& list, const TRectF& area,
                               std::vector<int>& out) const
{
    if (const TShapeBoxIndex* boxes = boxesOf(list)) {
        boxes->query(area, out);
        return;
    }
    out.resize(size_t(list.Count()));
    std::iota(out.begin(), out.end(), 0);
}

const TShapeBoxIndex* TSnapping::boxesOf(const TShapeList& list) const
{
    const TDocument& document = FEditor.Document();
    return &list == &document.PathList() ? &document.shapeIndex() : nullptr;
}

bool TSnapping::isHiddenFromPicking(const TKV_Path& shape, bool allLayers) const
{
    if (!allLayers && shape.LayerID() != FEditor.Layers().ActiveLayer())
        return true;
    if (!FEditor.Document().PathList().layerVisible(shape.LayerID()))
        return true;
    const TPalletList& pallets = FEditor.PalletList();
    const TDrawPallet* pallet = pallets.at(pallets.findPalletOfShape(shape));
    return pallet && !pallet->IsVisible() && shape.CatalogGUID().isNull();
}

bool TSnapping::offersGripPoints(const TKV_Path& shape) const
{
    if (shape.Selected() && (FGestures.EdgeDragging || FGestures.ShapeDragging))
        return false;
    return FEditor.Document().PathList().layerVisible(shape.LayerID());
}

const TIntersectionPointIndex& TSnapping::intersectionIndex() const
{
    // The list follows the drawing's geometry (as the broad phase holds it: a drag's moves leave
    // the list alone) and its layers' visibility and independence.
    const TShapeList& drawing = FEditor.Document().PathList();
    quint64 stamp = FEditor.Document().shapeIndex().revision();
    for (const TLayer& layer : drawing.Layers())
        stamp = stamp * 31 + quint64(quint32(layer.ID)) * 4 + (layer.Visible ? 2 : 0) +
                (layer.Independent ? 1 : 0);
    FIntersectionIndex.update(FEditor.Document().Intersections(), stamp);
    return FIntersectionIndex;
}

std::optional<TPointF> TSnapping::snapTargetAt(const TPointF& screen) const
{
    if (!FEditor.IsCreated())
        return std::nullopt;
    TPointF pt;
    if (findSnapPoint(FEditor.Document().PathList(), false, screen.x, screen.y, kMouseSnapRadius,
                      pt, false))
        return pt;
    return std::nullopt;
}

float TSnapping::distIfWithin(float a, float b, float limit)
{
    const float d = std::fabs(a - b);
    return d <= limit ? d : -1.0f;
}
