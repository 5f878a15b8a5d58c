#pragma once

class TEditor;
class TShapeList;

// Deselects every shape of the drawing and clears what a selection leaves on them (the manual
// click mark, the temporary fields). A change of the selection, not of the drawing: no undo step.
// True when a shape was selected.
bool deselectAllShapes(TShapeList& drawing);

// A left release that no gesture took first deselects every shape, so that what the pressed tool
// makes, or the click selects, stands alone in the selection. Shift or Ctrl held, or the
// incremental selection option, keep the selection to add to.
void addClickDeselect(TEditor& editor);
