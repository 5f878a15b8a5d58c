#pragma once

#include "platform/PathData.h"
#include "platform/PointF.h"

#include <QString>
#include <vector>

// One shape of a generated test drawing, described neutrally: the typed geometry of its kind plus
// its outline already built. Benchmarks of later layers turn these into the program's shapes.
//
//   Line     p1 -> p2; path = move + line
//   Arc      center, radius (= width = height), startAngle, sweep (degrees, clockwise on screen),
//            p1 = start, p2 = end; path = AddArc, flattened with 0.3
//   Bezier   p1 start, p2 and p3 control points, p4 end; path = curve, flattened with 0.3
//   Ellipse  center, width, height; path = AddEllipse, flattened with 0.3
//   Circle   center, radius, width = height = 2 radius; path as for an ellipse
//   Hole     center, width = height = hole size; path = a small closed polygon (diamond or round)
//   Text     text, p1 = its left middle, height = font size, width = its estimated width;
//            path = the closed rectangle it covers
struct GeneratedShape {
    enum Kind { Line, Arc, Bezier, Ellipse, Circle, Hole, Text } kind = Line;
    TPointF p1, p2, p3, p4;
    TPointF center;
    float radius = 0, width = 0, height = 0, startAngle = 0, sweep = 0;
    QString text;
    TPathData path;
};

// A wallet-like pattern of exactly `shapeCount` shapes, the same for the same count: panels with
// rounded corners (lines and quarter-circle arcs), a curved pocket opening (Bezier), rows of
// stitching holes a few millimetres apart along the outlines, and a few circles, ellipses and
// texts as labels. The panels are laid out in rows, so larger counts give larger drawings.
std::vector<GeneratedShape> generateWalletDrawing(int shapeCount);

// A pattern drawn mostly with the Line tool, exactly `shapeCount` shapes, the same for the same
// count: panels laid out in rows, each of twelve shapes: an outline of six straight edges (a
// rectangle with two cut corners), a stitching guide of four lines inside it, a fold line across
// that crosses two of the guide lines, and a snap-mark circle. Eleven of the twelve are lines; edges
// meet end to end, and the fold line crosses the guides, as in a drawn pattern.
std::vector<GeneratedShape> generateLinesDrawing(int shapeCount);
