#pragma once

#include "platform/PointF.h"

#include <vector>

class TKV_Path;

// The holes along a chain of shapes, in walking order, with their distances along it.
struct TStretchWalk {
    // The holes met, in walking order.
    std::vector<const TKV_Path*> Walked;
    // For each of them, its distance from the start of the walk in mm (along the flattened
    // pieces, straight to the hole on its own piece).
    std::vector<double> Distances;
    // The length of the whole walk.
    double Total = 0;
};

// Of the shapes, the one to walk next from `pt`: among those with an end within 0.1 mm of pt the
// one with the smallest sum of distances from its two ends to pt; only when none touches pt, that
// sum alone decides. The earliest wins a tie. `reverse`: its end is nearer to pt than its start,
// so it is walked backwards. -1 for an empty list.
int nearestShapeByEnds(const std::vector<const TKV_Path*>& shapes, const TPointF& pt,
                       bool& reverse);

// Walks the shapes from the one nearest to `from` (by the rule above), each from the end nearer
// to where the walk stands, and takes up the holes of `pool` that lie on each flattened piece
// (within 0.1 mm, not beyond its ends), nearest first along the piece.
TStretchWalk walkHolesAlongShapes(std::vector<const TKV_Path*> shapes,
                                  std::vector<const TKV_Path*> pool, const TPointF& from);
