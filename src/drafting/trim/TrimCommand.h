#pragma once

#include "platform/PointF.h"

class TEditor;

// A click of the trimming tool at a drawing point (mm): the first shape under it loses its piece
// between the neighbouring intersections (or ends) around the click. Lines, circular arcs,
// circles and Bezier curves are trimmed; other shapes are refused with a message. Pieces join the
// active layer with the shape's pen; a mandala shape's pieces become mandala sets of their own
// with its centre and section count. One undo step. True when something was trimmed.
bool handleTrimToolClick(TEditor& editor, const TPointF& point);
