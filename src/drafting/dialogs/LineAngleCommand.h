#pragma once

class TEditor;
class TKV_Path;

// The two selected shapes (dots and stitching holes left out) when they are exactly two lines
// that share an end (to the hundredth of a millimetre), are not the same line and are not
// parallel; in drawing order. False, with both null, otherwise.
bool getTwoCornerLines(TEditor& editor, const TKV_Path*& first, const TKV_Path*& second);

// "Change angle of two lines": asks for the angle between two lines that meet at an end and
// turns one of them about the corner to it: the line whose far end has fewer intersections, or
// on a tie the one with the larger id. It keeps its length and starts at the corner. One undo
// step; an unedited OK changes nothing. Without two such lines an error message says so.
void actEditLineAngleExecute(TEditor& editor);
