#pragma once

#include "platform/PointF.h"

#include <vector>

class TDocument;

// The points where the circle of `radius` mm about `center` crosses the drawing: the places the
// next press of a pricking run may be aimed at. The circle counts as a shape of the layer
// `layerId`, so shapes of an independent active layer are crossed too. None for a radius of 0.
std::vector<TPointF> calcReachPoints(const TDocument& document, int layerId, const TPointF& center,
                                     float radius);
