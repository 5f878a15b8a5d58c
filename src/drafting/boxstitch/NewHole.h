#pragma once

#include "platform/PointF.h"

#include <memory>

class TEditor;
class TKV_Path;
class TPrickingIron;
class TPrickingIrons;

// The current iron of the stitching tool; when none is chosen the user is told so and null is
// returned, and the command does nothing.
TPrickingIron* currentIronOrSay(TEditor& editor, const TPrickingIrons& irons);

// A new stitching hole of the iron at `center` with the rotation, in the hole colour and the
// current pen, not yet in the drawing.
std::unique_ptr<TKV_Path> newStitchingHole(TEditor& editor, const TPointF& center,
                                           TPrickingIron& iron, bool inverted, float rotation);
