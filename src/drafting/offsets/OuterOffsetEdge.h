#pragma once

class TEditor;

// "Draw Boundary": four lines round the selection (or, with nothing selected, the whole
// drawing) at a margin the user types in mm, on the boundary line type (palette entry 38), in
// one undo step. An empty drawing is refused with a message; Cancel does nothing.
void btnDrawOuterOffsetEdgeClick(TEditor& editor);
