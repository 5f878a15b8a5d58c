#pragma once

class TEditor;

// Registers the tools that draw from clicks, in the order of their buttons ("Dot", "Line",
// "Bezier Curve", "Ellipse", "Rect", "Arc", "Center Line", "Marking"), and the deselection that
// comes before each click, so that a new shape is the only one selected.
void addDrawingTools(TEditor& editor);
