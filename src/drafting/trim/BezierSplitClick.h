#pragma once

class TEditor;

// Alt + click on a selected Bezier curve of the active layer splits it at the clicked point; both
// halves are selected, in one undo step.
void addBezierSplitClick(TEditor& editor);
