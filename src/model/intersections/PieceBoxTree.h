#pragma once

#include "model/shape/KV_Path.h"

#include <algorithm>
#include <vector>

// Boxes over a list of outline pieces, for finding the pieces that a box may meet without testing
// every one: eight consecutive pieces share a box, eight such boxes share one, and so on up to a
// few boxes at the top. A flattened outline keeps neighbouring pieces together, so the boxes stay
// small and a query descends into few of them. Pieces are visited in list order, so a query finds
// what a walk over every piece would find, in the same order.
class TPieceBoxTree {
  public:
    explicit TPieceBoxTree(std::vector<const TPathSegment*> pieces);

    // Calls visit(piece) in list order for each piece whose own box and every box above it pass
    // mayMeet(box). mayMeet must hold for a box whenever it holds for a box inside it. visit
    // returns false to stop the walk; then false is returned.
    template <class MayMeet, class Visit>
    bool forEachMeeting(const MayMeet& mayMeet, const Visit& visit) const
    {
        if (FLevels.empty())
            return true;
        const size_t top = FLevels.size() - 1;
        for (size_t i = 0; i < FLevels[top].size(); ++i)
            if (!descend(top, i, mayMeet, visit))
                return false;
        return true;
    }

  private:
    static constexpr size_t kFanout = 8;

    template <class MayMeet, class Visit>
    bool descend(size_t level, size_t index, const MayMeet& mayMeet, const Visit& visit) const
    {
        if (!mayMeet(FLevels[level][index]))
            return true;
        const size_t begin = index * kFanout;
        if (level == 0) {
            const size_t end = std::min(begin + kFanout, FPieces.size());
            for (size_t k = begin; k < end; ++k) {
                if (!mayMeet(FPieces[k]->box))
                    continue;
                if (!visit(*FPieces[k]))
                    return false;
            }
            return true;
        }
        const size_t end = std::min(begin + kFanout, FLevels[level - 1].size());
        for (size_t k = begin; k < end; ++k)
            if (!descend(level - 1, k, mayMeet, visit))
                return false;
        return true;
    }

    std::vector<const TPathSegment*> FPieces;
    // FLevels[0][i] holds pieces kFanout·i to kFanout·i + kFanout − 1; FLevels[n][i] holds
    // boxes kFanout·i to kFanout·i + kFanout − 1 of level n − 1. The last level has at most
    // kFanout boxes.
    std::vector<std::vector<TRectF>> FLevels;
};
