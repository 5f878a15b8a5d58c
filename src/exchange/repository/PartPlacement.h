#pragma once

#include "platform/PointF.h"

class TEditor;
class TKV_Path;

// Places a copy of a template part on the active layer as one undo step, with a new id and the
// part's GUID, name, pen and selection mark. With rp = (-1, -1) the copy's box starts at the
// drawing point under canvas point (50, 50), unturned; otherwise its box centre lies on rp and it
// is turned by the direction of `vector`. Returns the copy in the drawing (null when refused).
TKV_Path* addPartToCanvas(TEditor& editor, const TKV_Path& part, const TPointF& rp,
                          const TPointF& vector);
