#pragma once

#include "platform/PointF.h"

#include <vector>

class TEditor;
class TKV_Path;
class TPrickingIron;
class TStitchChains;
struct TStitchControls;

// Pricks along `route` (its shapes from the end's back to the start's) from `start` to `end`
// with `iron`, in one undo step: holes on the active layer linked after the last stitch, none
// where a hole of the layer lies within half the pitch. With "Fixed Pitch" the walk keeps the
// pitch box's value and the status reports the pitch estimated to fit better; with "Auto Pitch"
// the pitch whose walk meets the end best is searched and the last hole is put on the end. A walk
// stopped as endless shows the endless-loop message once; when that is the walk at the pitch
// box's value nothing is pricked. Sets the status texts and returns the number of positions.
int prickRoute(TEditor& editor, TPrickingIron& iron, TStitchControls& controls,
               TStitchChains& chains, const std::vector<const TKV_Path*>& route,
               const TPointF& start, const TPointF& end);
