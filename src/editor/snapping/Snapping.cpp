#include "editor/snapping/Snapping.h"

#include "editor/Editor.h"

std::vector<TEdgeDraggingInfo> TSnapping::findNearestEdgesAt(const TPointF&) const
{
    return {};
}

void TSnapping::addTangentSnapPoints(const TPointF&) {}
