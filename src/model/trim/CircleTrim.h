#pragma once

#include "platform/PointF.h"

#include <memory>

class TKV_Path;

// What is left of a circle after the piece between two of its points, the one holding the
// clicked segment (ClickedPathIndex), is cut out: the other arc from `backward` to `forward`, with
// the circle's pen. Null when nothing is left: the two points are not two distinct points of the
// outline (a circle crossed once or not at all), or the click lies on neither arc.
std::unique_ptr<TKV_Path> trimCircle(const TKV_Path& circle, const TPointF& forward,
                                     const TPointF& backward);
