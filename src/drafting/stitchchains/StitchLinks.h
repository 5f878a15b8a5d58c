#pragma once

class TKV_Path;
class TShapeList;

// Stitching holes of one seam form a chain through their previous and next links (the ids of
// the neighbouring holes, -1 for none). A link to an id the drawing lacks, or to a shape that is
// not a stitching hole, ends the chain there.

// The stitching hole with this id, through the drawing's id lookup; null when the drawing has no
// shape with that id or the shape is not a stitching hole.
const TKV_Path* findStitchingHole(const TShapeList& drawing, int id);
TKV_Path* findStitchingHole(TShapeList& drawing, int id);

// Repairs the links of a loaded drawing: the previous links decide. For every linked hole, in
// drawing order, a previous link to a missing hole becomes -1, and the hole it names is made to
// link forward to it. A next link without a matching previous link stays as it is.
void relinkNextStitchIDs(TShapeList& drawing);
