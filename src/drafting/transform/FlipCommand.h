#pragma once

class TEditor;

// "Flip Horizontally" / "Flip Vertically": the selected shapes (one per mandala set) are mirrored
// about the vertical or horizontal line through the middle of their box (the rotation centre is
// not used); see flipShape for each type. One undo step when a shape was mirrored; true then.
bool actFlipSelectedPathsExecute(TEditor& editor, bool horizontally);
