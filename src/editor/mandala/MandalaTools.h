#pragma once

class TEditor;
class TMandala;

// Puts the mandala's tools into the editor: "sbMandala" (the mandala panel; while the centre is
// being placed it follows the mouse), and in place of the line, rectangle, circle, arc and Bezier
// tools the same tools that, in mandala mode, make their shapes into mandala sets.
void addMandalaTools(TEditor& editor, TMandala& mandala);
