#pragma once

#include <vector>

class TEditor;
class TKV_Path;

// Turns the shapes about the rotation centre by `angle` degrees (positive: clockwise on the
// screen); see rotateShape for what each type does. Shapes of a mandala set bring their copies in
// step. With `snapshot` the turn is one undo step; without (the wheel, generators, import) none is
// taken. When nothing turned the status line says so. True when a shape turned.
bool rotateShapes(TEditor& editor, const std::vector<const TKV_Path*>& shapes, bool snapshot,
                  float angle);

// The same for the selected shapes (one per mandala set, dots and holes included).
bool rotateSelectedShapes(TEditor& editor, bool snapshot, float angle);
