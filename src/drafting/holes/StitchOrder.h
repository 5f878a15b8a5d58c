#pragma once

#include "platform/PointF.h"

class TDocumentEdit;
class TEditor;
class TKV_Path;

// Commands that re-order the seams of selected holes. Every link they change stays two-sided.

// Links the clicked hole to the last stitch of the next-hole mode: after it when the last stitch
// has no next hole or has both links, before it when it is the head of a seam (a next hole but
// no previous one), so that a seam grows at its open end.
void linkNextStitchingHole(TDocumentEdit& edit, const TKV_Path& last, const TKV_Path& hole);

// "Ends stitch here": each selected hole, in drawing order, loses its next link; the seam is cut
// after it. One undo step.
void actEndsStitchHereExecute(TEditor& editor);

// "Auto fix the stitching simulation order": the selected holes become one seam, starting at the
// hole nearest to `from` (the mouse, in mm) and going each time to the nearest hole not yet in
// it. Nothing without a selected hole. One undo step.
void actFixStitchingOrderExecute(TEditor& editor, const TPointF& from);
