#pragma once

#include "model/intersections/Intersection.h"
#include "platform/PointF.h"

#include <vector>

class TEditor;
class TKV_Path;
class TPrickingIrons;
struct TStitchControls;

// The end point (start or end) of the shapes nearest to pt: within a shape its end wins a tie,
// across shapes the earlier shape. False when the list is empty.
bool nearestEndOfShapes(const std::vector<const TKV_Path*>& shapes, const TPointF& pt, TPointF& p);
// The point of the list nearest to pt, the earliest on a tie; (0, 0) for an empty list.
TPointF nearestIntersectionPoint(const TIntersections& hits, const TPointF& pt);

// "Project stitching holes on the selected line(s)": of the selected lines, those carrying holes
// are the sources and the others the targets. Each hole on a straight piece of a source gets a
// partner hole where the normal of that piece through it (half length FBoxStitchDistance) first
// meets a target nearest to it, or at the targets' nearest end when it meets none; the partner
// is turned along the target there and is not chained. Nothing without a target or without a
// current iron; one undo step when a hole was made.
void actBoxStitchExecute(TEditor& editor, TPrickingIrons& irons, TStitchControls& controls);
