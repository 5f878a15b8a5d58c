#pragma once

#include "editor/snapping/Snapping.h"

#include <vector>

// The end drag under way, shared by its gesture and the shape painters, which show each dragged
// shape as the drag would leave it.
struct TEdgeDragState {
    bool EdgeDragging = false;
    // The ends and handles under the press (FDraggingEdges).
    std::vector<TEdgeDraggingInfo> DraggingEdges;
};
