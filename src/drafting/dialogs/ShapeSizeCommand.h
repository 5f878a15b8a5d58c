#pragma once

class TEditor;
class TKV_Path;

// The first selected shape (dots and stitching holes left out) when it is a line, an ellipse or
// an arc; null otherwise.
const TKV_Path* getSelectedSizableShape(TEditor& editor);

// "Specify the size of the selected shape(s) by number": asks for the length of the selected
// lines, the diameter of the selected ellipses (which become circles) or the sweep and radius of
// the selected arcs, by the type of the first selected shape; selected shapes of other types are
// deselected. A line keeps the end with more intersections (its start on a tie); an ellipse its
// centre; an arc its centre and the direction of its start. One undo step; an unedited OK
// changes nothing.
void actEditShapeSizeExecute(TEditor& editor);
