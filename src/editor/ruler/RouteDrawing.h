#pragma once

#include "platform/AlphaColor.h"

class TCanvas;
class TRouteVertex;
class TShapeList;
class TVertexNetwork;
class TViewTransform;

// Paints the shortest route that ends at `vertex` back to the network's start: each joint's
// stretch of shape, on the canvas through the view, in `color` at `thickness` pixels, opacity 1.
// Returns the last vertex reached (the start, when the route is whole). The network and the
// drawing must be those the route was found in.
const TRouteVertex* drawRoute(TCanvas& canvas, const TVertexNetwork& network,
                              const TRouteVertex* vertex, const TShapeList& drawing,
                              const TViewTransform& view, TAlphaColor color, float thickness);
