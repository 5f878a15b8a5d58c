#pragma once

#include "platform/PointF.h"

#include <optional>

class TEditor;
class TKV_Path;

// Where two lines, taken as infinite, cross: none for parallel lines, or when the crossing is an
// end of both already (to the hundredth), so there is nothing to extend.
std::optional<TPointF> findExtensionCrossing(const TKV_Path& line1, const TKV_Path& line2);
// Moves the end of the line nearer to `crossing` (the start when strictly nearer) onto it: a
// crossing beyond an end lengthens the line, one inside it shortens it on the nearer side.
void moveNearerEndTo(TKV_Path& line, const TPointF& crossing);

// Brings both lines exactly to their crossing (without their intersections); false, with the
// lines unchanged, when findExtensionCrossing finds none.
bool extendLinesToCrossing(TKV_Path& line1, TKV_Path& line2, TPointF* crossing = nullptr);

// The extend-or-trim command: two selected lines (dots and holes aside, nothing else selected)
// are brought to their crossing in one undo step. Parallel or joined lines: nothing happens.
void actExtendOrTrimLinesExecute(TEditor& editor);
