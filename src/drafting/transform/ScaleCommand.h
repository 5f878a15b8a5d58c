#pragma once

#include <vector>

class TEditor;
class TKV_Path;

// Scales the shapes about the rotation centre by sx and sy (1 = unchanged); see scaleShape for
// what each type does. The templates and texts of a scaled shape's mandala set scale about their
// own centres; the commit brings the set's other copies in step. With `snapshot` one undo step,
// without none. A selection of stitching holes only is not scaled. When nothing changed the
// status line says so. True when a shape changed.
bool scaleShapes(TEditor& editor, const std::vector<const TKV_Path*>& shapes, bool snapshot,
                 float sx, float sy);

// The same for the selected shapes (one per mandala set, dots and holes included).
bool scaleSelectedShapes(TEditor& editor, bool snapshot, float sx, float sy);
