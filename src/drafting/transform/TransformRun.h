#pragma once

#include "platform/PointF.h"

#include <functional>
#include <vector>

class TDocumentEdit;
class TEditor;
class TKV_Path;

// One rotation or scaling of a list of shapes about the rotation centre, in the order every such
// command keeps: the centre is found (and kept), the shapes that will change drop their
// intersections in one pass, each is changed, the boxes of their groups are dropped, and the edit
// is committed (one undo step; without one for the wheel's steps, which are recorded when the key
// is released). When nothing can change, the status line says that only certain shapes turn.
struct TShapeTransform {
    // Whether the shape changes; `holesOnly`: the list is only stitching holes.
    std::function<bool(const TKV_Path& shape, bool holesOnly)> changes;
    // Changes the shape (one the test accepted) about the centre; the edit names any other shape
    // it changes.
    std::function<void(TKV_Path& shape, const TPointF& centre, bool holesOnly, TDocumentEdit& edit)>
        apply;
};

// True when a shape changed.
bool runShapeTransform(TEditor& editor, const std::vector<const TKV_Path*>& shapes, bool snapshot,
                       const TShapeTransform& transform);

// The status line's "only certain shapes can be rotated/scaled".
void showRotationLimitation(TEditor& editor);
