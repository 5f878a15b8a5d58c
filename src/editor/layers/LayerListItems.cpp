/*
 * Builds the panel's rows afresh from the drawing, one per layer in the same order, so a row's
 * position is the index that the panel events of TLayerCommands expect.
 */
#include "editor/layers/LayerListItems.h"

#include "model/drawing/ShapeList.h"

std::vector<TLayerListItem> layerListItems(const TShapeList& drawing)
{
    std::vector<TLayerListItem> items;
    items.reserve(drawing.Layers().size());
    for (const TLayer& layer : drawing.Layers()) {
        TLayerListItem item;
        item.LayerID = layer.ID;
        // The stars are for display only; the real name must come from the drawing, not from Text.
        item.Text = layer.Independent ? QStringLiteral("** ") + layer.Name + QStringLiteral(" **")
                                      : layer.Name;
        item.Checked = layer.Visible;
        item.Independent = layer.Independent;
        items.push_back(std::move(item));
    }
    return items;
}
