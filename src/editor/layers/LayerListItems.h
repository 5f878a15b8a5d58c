#pragma once

#include "platform/AlphaColor.h"

#include <QString>
#include <vector>

class TShapeList;

// One row of the layer panel: a layer of the drawing, in layer order.
struct TLayerListItem {
    int LayerID = 0;
    // The layer's name; "** name **" for an independent layer.
    QString Text;
    // The check box: the layer is visible.
    bool Checked = true;
    // Shown in kIndependentLayerColor.
    bool Independent = false;
};

// The text colour of an independent layer's row.
inline constexpr TAlphaColor kIndependentLayerColor = 0xFFFF0000u;

// The rows of the layer panel for the drawing's layers.
std::vector<TLayerListItem> layerListItems(const TShapeList& drawing);
