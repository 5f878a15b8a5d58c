#pragma once

class TEditor;

enum class TShapeOrder {
    BringToFront, // painted last, in the order of the selection
    SendToBack    // painted first, in the reverse order of the selection
};

// Moves the selected shapes (stitching holes stay where they are), each mandala set with all its
// copies, to the end or the start of the drawing order. One undo step when the order changed.
void orderSelection(TEditor& editor, TShapeOrder order);
