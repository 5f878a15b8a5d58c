#pragma once

class TEditor;

// The rubber band: a left press with Ctrl or Alt, or the first move of a left drag with the select
// tool (or another tool that selects on dragging) or with Alt, draws a dotted rectangle from the
// press to the mouse; its release selects what lies inside (selectInRange) with whole groups. A
// release less than a pixel from the press is a click and goes on to the click selection.
void addRangeSelection(TEditor& editor);
