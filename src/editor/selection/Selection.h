#pragma once

#include "editor/view/ViewBoundary.h"

// The selection's bookkeeping beside the shapes' own selected flags: the boxes of the selected
// groups, kept until their shapes move.
class TSelection {
  public:
    // The box of the drawing's shapes of this group, computed on the first request and kept.
    TRectF groupBoundary(const TShapeList& drawing, int groupId) const
    {
        return FGroupBoxes.getGroupBoundary(drawing, groupId);
    }
    // Shapes moved in ways the cache cannot follow (undo, redo): every box is found again.
    void resetGroupBoundaries() { FGroupBoxes = TGroupBoundaryCache(); }
    void resetGroupBoundary(int groupId) { FGroupBoxes.remove(groupId); }

  private:
    mutable TGroupBoundaryCache FGroupBoxes;
};
