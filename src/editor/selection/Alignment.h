#pragma once

class TEditor;

enum class TAlignment { Left, Right, Top, Bottom, MiddleH, MiddleV };

// Lines the selected shapes up with the box around them all, at the side or middle named. A
// grouped shape moves by what its group's box needs, so a group moves as one block. Needs two
// selected shapes (one per mandala set); forgets the first selection. One undo step when a shape
// moved.
void alignSelection(TEditor& editor, TAlignment alignment);
// Moves the selected shapes by (dx, dy) mm. One undo step.
void nudgeSelection(TEditor& editor, float dx, float dy);
