#pragma once

class TEditor;
class TKV_Path;

// A right click that no gesture took opens the menu of the selected shapes over the canvas, when
// a shape other than a dot is selected or a shape of another layer lies under the mouse; the
// selected shape under the mouse becomes the one the menu's commands act on.
void addRightClickMenu(TEditor& editor);

// The selected shape under the last right click, while it is still in the drawing; null for none.
const TKV_Path* rightClickedShape(const TEditor& editor);
