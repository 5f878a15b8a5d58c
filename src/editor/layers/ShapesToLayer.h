#pragma once

class TEditor;
class TShapeList;

// Moving and copying the selected shapes to another layer. Both are one undo step each, and do
// nothing (no step) without a selection. Of a mandala set only its first selected copy is
// handled; the edit brings the other copies of the set in step.

// The number of shapes on the layer.
int countShapesOnLayer(const TShapeList& drawing, int layerId);

// Puts the selected shapes on the layer; their intersections are found again there.
void moveSelectedShapesToLayer(TEditor& editor, int layerId);

// Copies the selected shapes onto the layer, which becomes independent. The copies get new ids,
// one new group id per group and one new mandala id per mandala set; copied stitching holes are
// chained among themselves only, so the original seam keeps its links.
void duplicateSelectedShapesOnLayer(TEditor& editor, int layerId);
