#pragma once

#include "model/intersections/Intersection.h"

#include <vector>

class TKV_Path;
class TSearchBudget;
class TShapeList;

// The points where two shapes meet, found on their stored (flattened) outlines, with both shape
// ids set. In this order:
//   - joins: an end of path1 within 0.1 mm of an end of path2 (not for ellipses), at path1's end;
//   - crossings of the straight pieces, path1's pieces outside, path2's inside; a crossing at an
//     end of both shapes is not marked as crossing;
//   - touching ends: an end of one shape within 0.1 mm of a point of the other's outline.
// A record closer than 0.1 mm to an earlier one is left out.
//
// Stitching holes, texts, free paths and dots meet nothing. With a drawing given, shapes on
// different layers meet nothing when either layer is independent. A dimension line only joins.
// Unless forced, shapes whose boxes do not meet only join, and a crossing must lie within
// 0.05 mm of both pieces; forced, the pieces count as infinite lines.
//
// The crossing search of two outlines tries at most about four million pairs of pieces, which
// only outlines retracing themselves thousands of times reach. With a budget given, the work is
// also taken from it; once it is spent, the search stops with the records found so far.
std::vector<TIntersection> calcIntersections(const TKV_Path& path1, const TKV_Path& path2,
                                             const TShapeList* shapeList, bool force,
                                             TSearchBudget* budget = nullptr);
