#pragma once

class TEditor;

// Rounds the corner of the first two selected ungrouped lines (drawing order) with an arc of
// `radius`: collinear pieces of each are merged first (an undo step of its own), lines apart are
// brought to their crossing, then both lines are cut at the tangent points and the arc joins the
// active layer in one undo step. Lines that do not meet even extended: the message
// "CantMentori"; a radius too large for a line: nothing changes. Everything is deselected after.
void roundSelectedCorner(TEditor& editor, double radius);

// The corner tool's command: the selected lines (a line not clicked counts as clicked at its
// middle) are rounded, two of them directly, more of them at every corner two of them share.
// 1 when two or more lines were handled, else 0.
int roundCornersOfSelectedLines(TEditor& editor, double radius);
