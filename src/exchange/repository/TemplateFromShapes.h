#pragma once

#include "model/shape/ArcBeziers.h"

#include <memory>
#include <vector>

class TKV_Path;

// One template path (type OTHER) from shapes: each line, Bezier curve, arc and circle as its own
// subpath of straight and cubic pieces, any other shape as its outline's path text, joined with
// one blank; no chaining and no closing. The template comes from `newShape` (pen and id); with
// moveToOrigin its box starts at (0, 0). The shapes are not changed.
std::unique_ptr<TKV_Path> convertShapesToTemplate(const std::vector<const TKV_Path*>& shapes,
                                                  const TNewShape& newShape, bool moveToOrigin);
