#pragma once

#include "model/shape/ArcBeziers.h"
#include "platform/PointF.h"

#include <memory>
#include <vector>

class TKV_Path;
class TRandom;

// The jigsaw dialog's values; the dialog keeps them while the program runs.
struct TJigsawValues {
    double nbJIGSAW_PieceLen = 30;      // 5 to 1000 mm
    double nbJIGSAW_NumPiecesX = 2;     // 1 to 50
    double nbJIGSAW_NumPiecesY = 2;     // 1 to 50
    double nbJIGSAW_RandomSeed = 65535; // any 32-bit integer
    bool chkJIGSAW_FlatEdge = true;     // straight outer border
    bool chkJIGSAW_FlattenPath = false; // one path per row and column
};

// One knobbed edge of a piece, from (0, 0) to (len, 0) (or (0, len) when vertical) before it is
// placed: the two neck curves and the loop of the knob between them.
struct TJigsawEdge {
    std::unique_ptr<TKV_Path> FBezier1;
    std::unique_ptr<TKV_Path> FBezier2;
    std::unique_ptr<TKV_Path> FLoop;
};

// The shapes of one row of horizontal edges or one column of vertical edges, in order.
using TJigsawLine = std::vector<std::unique_ptr<TKV_Path>>;

// The first neck curve of a knob whose loop circle has centre `c` and radius `r`: three real
// draws of the generator, in order (angle, neck length factor, and the control point's two
// factors). Returns the neck angle in degrees, [35, 45).
float makeJigsawTab(TRandom& random, const TPointF& c, TKV_Path& shape, float len, float r);
// A BEZIER mirrored at x = x0 / 2 (every point p becomes (x0 - p.x, p.y)); with `reverse` it
// also runs backwards.
void mirrorBezierX(TKV_Path& shape, bool reverse, float x0);
// A BEZIER's points with y negated.
void flipBezierY(TKV_Path& shape);
// An ARC's centre and ends with y negated, swept the other way.
void flipArcY(TKV_Path& shape);

// One knobbed edge at the origin: the loop centre lies at (len / 2, -len * offsetFactor) with
// radius len * radiusFactor; one integer draw decides the side the knob bulges to; a vertical
// edge is turned by 90 degrees about the origin (no intersections are asked).
TJigsawEdge makeJigsawEdge(TRandom& random, bool vertical, float len, float radiusFactor,
                           float offsetFactor, const TNewShape& newShape);

// The puzzle's cutting lines: the rows of horizontal edges (top to bottom), then the columns of
// vertical edges (left to right). The generator is seeded from the values and one draw is
// dropped; every edge is made, border edges too, so the inner knobs do not depend on the
// straight-edges choice. With straight edges the border edges are single lines.
std::vector<TJigsawLine> makeJigsawLines(TRandom& random, const TJigsawValues& values,
                                         const TNewShape& newShape);

// A row or column as one template: the path text of every shape, in order, joined with nothing
// between; palette entry #37 and the pen of `newShape`; its ends on the corners of its box.
std::unique_ptr<TKV_Path> flattenJigsawLine(const TJigsawLine& line, const TNewShape& newShape);

// "Randomize Seed": a clock-seeded whole number below 2^31 - 1 with a random sign.
qint32 randomJigsawSeed(TRandom& random);
