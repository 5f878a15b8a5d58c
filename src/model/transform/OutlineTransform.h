#pragma once

#include "platform/Matrix.h"
#include "platform/PointF.h"

class TKV_Path;

// Template and text shapes carry their geometry in the outline alone: these change it directly.

// Applies `m` to the outline about `centre` (moved to the origin, transformed, moved back); the
// cached box and segments are dropped.
void transformOutlineAbout(TKV_Path& shape, const TPointF& centre, const TMatrix& m);

// Puts the shape's start and end on the corners of its outline's box, its centre in the middle.
void placeOnOutlineBox(TKV_Path& shape);
