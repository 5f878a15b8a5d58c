#pragma once

#include "exchange/svg/SvgFileReader.h"
#include "model/shape/ArcBeziers.h"

#include <memory>
#include <vector>

class TKV_Path;

// The shapes an SVG import makes, before they join the drawing: circles first (as they were
// met), then the shapes of the paths in document order. Taken apart, every path gives LINE and
// BEZIER shapes, a closed figure keeping its closing side, and circles and paths are multiplied
// by the file's view-box scale; kept whole, every path is one template path (type OTHER) with
// the outline as read. Every shape is made by `newShape` (the pen and the id) and takes the
// group id of its element.
std::vector<std::unique_ptr<TKV_Path>> buildImportedShapes(const TSvgContent& content,
                                                           bool explode,
                                                           const TNewShape& newShape);

// Scales the shapes by `factor` about `centre`; they are the import's own lines, Bezier curves,
// circles and template paths.
void scaleImportedShapes(const std::vector<std::unique_ptr<TKV_Path>>& shapes,
                         const TPointF& centre, double factor);

// Whether the circles and paths lie within any drawing (model/DrawingLimits.h) once they are
// multiplied by the file's view-box scale, as taking them apart does. Checked before the shapes
// are made: a circle is made of more pieces the larger it is.
bool liesWithinAnyDrawing(const TSvgContent& content, bool explode);

// Whether every point of every shape is finite (a huge width can overflow single precision).
bool areFinite(const std::vector<std::unique_ptr<TKV_Path>>& shapes);
