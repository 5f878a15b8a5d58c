#pragma once

#include "platform/PointF.h"

class TEditor;
class TKV_Path;

// Moves the shape by `d` (mm), rebuilding it with its own builder: a line, Bezier curve, ellipse,
// arc, dot or stitching hole is made again at its moved points (a moved dot takes the current dot
// radius); a text's or template's outline is translated. A shape of an unknown type stays. A
// shape of a mandala set moves its set's centre with it. Drags, pastes, alignment and the move
// commands all move shapes this way; the caller names the shape in its TDocumentEdit first.
void moveShape(TEditor& editor, TKV_Path& shape, const TPointF& d);
