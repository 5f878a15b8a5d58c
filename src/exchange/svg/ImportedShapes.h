#pragma once

#include "exchange/svg/SvgContent.h"
#include "model/shape/ArcBeziers.h"

#include <memory>
#include <vector>

class TKV_Path;

// The shapes an SVG import makes, before they join the drawing: circles and ellipses first, as
// ellipse shapes (as they were met), then the shapes of the paths in document order. Taken
// apart, every path gives LINE and BEZIER shapes, a closed figure keeping its closing side; kept
// whole, every path is one template path (type OTHER). Every shape is made by `newShape` (the pen
// and the id) and takes the group id of its element.
std::vector<std::unique_ptr<TKV_Path>> buildImportedShapes(const TSvgContent& content,
                                                           bool explode,
                                                           const TNewShape& newShape);

// The box of what the shapes draw: lines by their ends, Bezier curves and template paths by the
// extent of their curves (model/geometry/CurveExtent.h), not by control points, a flattened copy
// or moves that draw nothing; circles and ellipses by their radii. The size of the file's
// outlines, which the import proposes and scales; (0, 0, 0, 0) when nothing is drawn.
TRectF drawnExtentOfShapes(const std::vector<std::unique_ptr<TKV_Path>>& shapes);

// Scales the shapes by `factor` about `centre`; they are the import's own lines, Bezier curves,
// circles and template paths.
void scaleImportedShapes(const std::vector<std::unique_ptr<TKV_Path>>& shapes,
                         const TPointF& centre, double factor);

// Whether the ellipses and paths lie within any drawing (model/DrawingLimits.h). Checked before
// the shapes are made: a circle is made of more pieces the larger it is.
bool liesWithinAnyDrawing(const TSvgContent& content);

// Whether every point of every shape is finite (a huge width can overflow single precision).
bool areFinite(const std::vector<std::unique_ptr<TKV_Path>>& shapes);
