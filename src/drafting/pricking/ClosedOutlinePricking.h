#pragma once

#include "platform/PointF.h"

#include <optional>
#include <vector>

class TEditor;
class TKV_Path;
class TPrickingIron;
class TStitchChains;
struct TStitchControls;

// What a pricking all round did: the pitch walked and the number of holes of the ring (positions
// that had a hole already count too; a last position back on the first does not).
struct TClosedOutlinePricked {
    float Pitch = 0;
    int Count = 0;
};

// Pricks the closed outline made of `shapes` all round from `start` with `iron`, in one undo
// step: holes on the active layer, one ring linked after the last stitch when that is near
// enough, none where a hole of the layer lies within half a pitch. The pitch is the pitch box's
// or, with "Auto Pitch", the one that closes the ring best. Sets the status texts. A walk that
// does not come round is stopped with the endless-loop message (once); when the walk at the
// pitch box's value is such a walk nothing is pricked and the result is empty.
std::optional<TClosedOutlinePricked>
autoPrickClosedOutline(TEditor& editor, TPrickingIron& iron, TStitchControls& controls,
                       TStitchChains& chains, const std::vector<const TKV_Path*>& shapes,
                       const TPointF& start);
