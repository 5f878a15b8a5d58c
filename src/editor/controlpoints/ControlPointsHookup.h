#pragma once

class TEditor;

// Connects the editing of Bezier control points: the drag from a press on a control point, the
// joint commands of the control points' popup ("pmForBezierControlPoints", opened by a right
// click on one) and of a double click (symmetric), the "Bezier curve" submenu with the offset
// ticks toggle (actShowHideBeizerOffsetSupportLInes, also the J key) in the selection's popup
// and the Tools menu, and what the painters need to show all this.
void connectControlPoints(TEditor& editor);
