#pragma once

#include "model/shape/ArcBeziers.h"
#include "platform/PointF.h"

#include <QString>
#include <memory>
#include <optional>
#include <vector>

class TKV_Path;

// Proportion figures drawn as plain shapes, before they are joined and placed. Each guide has
// ten steps; the shapes come from `newShape` (pen, no id) in creation order.

// The answer of a guide's size prompt: a positive finite number written with '.'; anything
// else (no number, zero, negative, infinite) gives nothing.
std::optional<float> parseGuideSize(const QString& text);

// The golden-ratio guide from the origin: ten squares, each with its quarter arc and four sides
// (arc, then P-O, E-O, Q-P, Q-E), each square's side shorter than the last by the golden ratio.
// The first square spans x 0..size and y -size..0; the arcs join into a clockwise spiral.
std::vector<std::unique_ptr<TKV_Path>> makeGoldenRatioPieces(float size, const TNewShape& newShape);

// The white-silver-ratio guide from the origin: ten rectangles of side ratio 1 : sqrt 2, each
// with its diagonal first and then its four sides; each next rectangle starts at the far corner
// of the last, turned by -90 degrees, with sides shorter by 1/sqrt 2.
std::vector<std::unique_ptr<TKV_Path>> makeWhiteSilverRatioPieces(float size,
                                                                  const TNewShape& newShape);

// The pieces joined into one template path (type OTHER, from `newShape`): each piece's path
// text in order, one blank between, no chaining; its box starts at `topLeft`.
std::unique_ptr<TKV_Path> joinIntoTemplate(const std::vector<std::unique_ptr<TKV_Path>>& pieces,
                                           const TNewShape& newShape, const TPointF& topLeft);

// One quarter arc of the golden spiral.
struct TSpiralArc {
    TPointF centre;
    float radius;
    TPointF start;
    TPointF end;
    float sweep; // 90 or -90
};

// The ten arcs of a golden spiral that starts at `start` on a circle about `centre` of
// `radius`, each turning by `step` degrees, each radius shorter than the last by the golden
// ratio and centred on the last arc's radius through its end.
std::vector<TSpiralArc> goldenSpiralArcs(TPointF centre, TPointF start, float radius, float step);
