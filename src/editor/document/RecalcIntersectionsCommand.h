#pragma once

class TEditor;

// "Recalc Intersections": finds every intersection of the drawing afresh, on every layer, under
// the wait cursor; the canvas marks them from then on. One undo step, then a repaint. The layer
// commands run it after they change which shapes may meet.
void recalcIntersectionsCommand(TEditor& editor);
