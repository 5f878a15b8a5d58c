#pragma once

#include <memory>

class TEditor;
struct TControlPointState;

// Lets the shape painters follow a control-point drag: the dragged control point sits at the
// mouse, and with Shift held the joint curve is previewed with its handle mirrored through the
// joint (dotted, in the centre-line colour, with handles). Also gives the painters the nearest
// straight segment, which a Bezier's offset ticks need.
void addControlPointPainting(TEditor& editor, std::shared_ptr<const TControlPointState> state);
