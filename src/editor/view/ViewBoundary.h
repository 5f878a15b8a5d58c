#pragma once

#include "platform/RectF.h"

#include <unordered_map>
#include <vector>

class TKV_Path;
class TShapeList;

// The box around shapes that View All fits and the commands measure: every grip point of each
// shape, and for every type but LINE also the line and curve points of its outline. (0, 0, 0, 0)
// when no shape has a point.
TRectF getBoundaryOfShapes(const std::vector<const TKV_Path*>& shapes);
TRectF getBoundaryOfShapes(const std::vector<TKV_Path*>& shapes);
TRectF getBoundaryOfShapes(const TShapeList& drawing);

// The boxes of groups (shapes sharing a group id), kept until the commands that move, turn,
// scale or align a group's shapes remove its entry.
class TGroupBoundaryCache {
  public:
    // The box of the drawing's shapes of this group, computed and kept on the first request.
    TRectF getGroupBoundary(const TShapeList& drawing, int groupId);
    void remove(int groupId) { FBoundaries.erase(groupId); }

  private:
    std::unordered_map<int, TRectF> FBoundaries;
};
