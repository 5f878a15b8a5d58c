#pragma once

#include "platform/PointF.h"

class TDocument;
class TKV_Path;

// The first stitching hole of the layer, in drawing order, whose centre lies closer than `dist`
// mm to `pt`; null when none (so dist 0 never finds one). Measured in millimetres, so the answer
// does not depend on the zoom; only holes the broad phase names near `pt` are looked at.
const TKV_Path* findStitchingHoleNear(const TDocument& document, int layerId, const TPointF& pt,
                                      float dist);
