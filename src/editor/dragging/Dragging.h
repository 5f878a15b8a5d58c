#pragma once

class TEditor;

// Connects dragging to the editor at its construction: the end drag and the shape drag start at
// the first move after a left press (an end drag from a snap point at a selected shape's end,
// a shape drag over a selected shape or from a circle handle), and the shape painters show the
// dragged ends live and a dragged circle's tangent guides.
void connectDragging(TEditor& editor);

// The selected (just pasted) shapes follow the mouse, with or without a button held, until the
// next release places them: their intersections are found again and the placing is one undo step
// (when they moved). Nothing happens while another gesture holds the mouse.
void beginPasteDrag(TEditor& editor);
