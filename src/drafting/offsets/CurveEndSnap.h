#pragma once

class TDocumentEdit;

// Moves every end of an arc or Bezier curve of the drawing that lies less than 0.1 mm from a
// line end (and not on it) onto that line end, in `edit`, the lines taken in drawing order. Line
// ends near a curve end are found through the drawing's broad phase.
void snapCurveEndsToLineEnds(TDocumentEdit& edit);
