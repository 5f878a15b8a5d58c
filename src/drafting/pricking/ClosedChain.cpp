#include "drafting/pricking/ClosedChain.h"

#include "editor/snapping/Snapping.h"
#include "model/geometry/Geometry.h"
#include "model/shape/KV_Path.h"

#include <deque>
#include <unordered_set>

std::vector<const TKV_Path*> findClosedChain(const TSnapping& snapping, const TKV_Path& shape)
{
    std::vector<const TKV_Path*> chain{&shape};
    std::unordered_set<const TKV_Path*> inChain{&shape};
    std::deque<TPointF> pending{shape.StartPt(), shape.EndPt()};
    // A loop over the joints still to look at: every joint is visited once per shape end, so the
    // work grows with the chain, not with the drawing.
    while (!pending.empty()) {
        const TPointF joint = pending.front();
        pending.pop_front();
        const std::vector<const TKV_Path*> ending = snapping.findShapesEndingAt(joint);
        if (ending.size() != 2)
            return {};
        for (const TKV_Path* next : ending) {
            if (inChain.count(next))
                continue;
            if (!isSamePoint(next->StartPt(), joint, kSameToHundredth))
                pending.push_back(next->StartPt());
            if (!isSamePoint(next->EndPt(), joint, kSameToHundredth))
                pending.push_back(next->EndPt());
            chain.push_back(next);
            inChain.insert(next);
        }
    }
    return chain;
}
