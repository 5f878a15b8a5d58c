#pragma once

#include "model/intersections/Intersection.h"

#include <cstdint>
#include <vector>

class TKV_Path;
class TSearchBudget;
class TShapeBoxIndex;
class TShapeList;

// Keeping a list of intersections in step with the shapes of a drawing. A command that changes a
// shape drops its records (deleteIntersectionsOfShape), changes it, then adds its new meeting
// points (calcIntersectionsOfShape); TDocumentEdit does this for the drawing's own list. After
// layer changes the whole list is found again (recalcIntersections).
//
// `broadPhase`, where taken, is the index over that same drawing, up to date
// (TDocument::shapeIndex()), or null for a loop over every shape. It only leaves out shapes that
// are too far away to meet, so the records and their order are those of the loop.

// An arc or ellipse whose width and height agree within 0.01 mm.
bool isCircleLike(const TKV_Path& shape);

// Adds to `list` the points where `shape` meets the other shapes of `drawing`, visited in drawing
// order:
//   - shapes on hidden layers, shapes on another layer when either layer is independent, and
//     stitching holes, texts, template paths, dots and dimension lines on either side meet
//     nothing;
//   - an end of a line, Bezier or arc that lies on a circle is a join there (not crossing), and a
//     line that touches a circle touches it at the foot from the centre; the general meeting
//     points within 0.3 mm of these are left out, and a shape with both ends on the circle gets
//     no others.
// `shape` need not be in the drawing (a probe).
void calcIntersectionsOfShape(const TShapeList& drawing, TIntersections& list,
                              const TKV_Path& shape, const TShapeBoxIndex* broadPhase = nullptr);
// The same with only `shapes`, a part of the drawing, in their order; the layers are those of
// `drawing`. The crossing searches take their work from `budget` when one is given.
void calcIntersectionsOfShape(const TShapeList& drawing, const std::vector<const TKV_Path*>& shapes,
                              TIntersections& list, const TKV_Path& shape,
                              TSearchBudget* budget = nullptr);

// The box and piece tests that the crossing searches of one load or one appending of many shapes
// may make: 30 times what a generated drawing of 10,000 shapes takes, a tenth of a second. Only
// long outlines lying over one another many times (hostile files) need more.
constexpr std::uint64_t kDrawingSearchTests = 20'000'000;

// Adds the records of the drawing's shapes from index `first` on, as if they had been added one
// after another: each meets the shapes before it in drawing order (those of the drawing and the
// appended ones before it), by the rules of calcIntersectionsOfShape. New shapes have no records
// to drop first. The searches share kDrawingSearchTests; false when they were cut short and some
// records are missing.
bool calcIntersectionsOfAppendedShapes(const TShapeList& drawing, TIntersections& list, int first,
                                       const TShapeBoxIndex* broadPhase = nullptr);

// Removes every record of the shape; the others keep their order.
inline void deleteIntersectionsOfShape(TIntersections& list, int shapeId)
{
    list.removeOfShape(shapeId);
}

// Empties the list and fills it with the meeting points of every pair of shapes i < j of the
// drawing, in that order, on every layer, hidden ones included; shapes on different layers do
// not meet when either layer is independent. Stitching holes, texts, template paths and dots meet
// nothing, and two circles whose centres lie farther apart than 1.1 times the sum of their radii
// are not compared.
void recalcIntersections(const TShapeList& drawing, TIntersections& list,
                         const TShapeBoxIndex* broadPhase = nullptr);
