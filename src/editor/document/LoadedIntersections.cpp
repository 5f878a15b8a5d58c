#include "editor/document/LoadedIntersections.h"

#include "editor/document/IntersectionBookkeeping.h"
#include "model/drawing/ShapeBoxIndex.h"
#include "model/drawing/ShapeList.h"
#include "model/intersections/SearchBudget.h"

#include <cmath>
#include <vector>

namespace {

// Wider than the reach that pairing looks at, so no candidate is missed; the pairing itself
// decides which shapes meet.
constexpr float kCandidateMargin = 1.0f;

bool hasFiniteEdges(const TRectF& box)
{
    return std::isfinite(box.Left) && std::isfinite(box.Top) && std::isfinite(box.Right) &&
           std::isfinite(box.Bottom);
}

} // namespace

bool calcLoadedIntersections(const TShapeList& drawing, TIntersections& list)
{
    list.Clear();
    TSearchBudget budget(kDrawingSearchTests);
    TShapeBoxIndex index;
    index.update(drawing);
    std::vector<int> candidates;
    std::vector<const TKV_Path*> earlier;
    for (int j = 0; j < drawing.Count(); ++j) {
        const TKV_Path& shape = *drawing.at(j);
        earlier.clear();
        const TRectF reach = TShapeBoxIndex::reachBoxOf(shape);
        if (hasFiniteEdges(reach)) {
            index.query(reach.inflated(kCandidateMargin, kCandidateMargin), candidates);
            for (const int i : candidates) {
                if (i >= j)
                    break;
                earlier.push_back(drawing.at(i));
            }
        } else {
            for (int i = 0; i < j; ++i)
                earlier.push_back(drawing.at(i));
        }
        calcIntersectionsOfShape(drawing, earlier, list, shape, &budget);
        if (budget.spent())
            return false;
    }
    return true;
}
