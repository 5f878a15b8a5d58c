#pragma once

class TEditor;

// "Reverse Path Drawing Direction": every selected line, Bezier curve and arc, in drawing order,
// is drawn the other way round (ends, control points and sweep exchanged). The outlines stay
// where they are, so their intersections stay too. One undo step when a shape was reversed, so
// that the change is saved and undone like any other; true then.
bool actReversePathExecute(TEditor& editor);
