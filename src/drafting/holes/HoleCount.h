#pragma once

#include <vector>

class TDocument;
class TEditor;
class TKV_Path;
struct TStitchControls;

// The holes on the lines of the document, in drawing order; the lines that carry them keep the
// Temp_HasStichingHole mark, the others lose it (marks, no undo step).
std::vector<const TKV_Path*> holesOnMarkedLines(TDocument& document,
                                                const std::vector<const TKV_Path*>& lines);
// The holes on the selected lines (the selected shapes without dots and holes), counted in the
// status label lblNumOfStitches ("# of selected holes:"), marking their lines as above.
std::vector<const TKV_Path*> holesOnSelectedLines(TEditor& editor, TStitchControls& controls);
// Shows the number of holes found in lblNumOfStitches.
void showSelectedHoleCount(TEditor& editor, TStitchControls& controls, int count);

// "Count the number of stitching holes on the selected stitching lines": the count in a message.
void actCountNumOfStitchingHolesOnSelectedPathsExecute(TEditor& editor, TStitchControls& controls);

// True when a hole lies on the selected lines; unless countOnly, those holes are deleted in one
// undo step. The links of their neighbours stay: a link to a missing hole ends a seam.
bool deleteHolesOnSelectedShapes(TEditor& editor, TStitchControls& controls, bool countOnly);
// "Delete stitching holes on the selected line(s)".
void actDeleteStitchingHolesOnSelectedPathsExecute(TEditor& editor, TStitchControls& controls);
