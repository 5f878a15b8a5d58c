#include "model/intersections/PieceBoxTree.h"

#include <cmath>
#include <utility>

namespace {

// The union of two boxes; a coordinate that is not a number is left out, so a damaged piece
// cannot hide its group's other pieces.
TRectF unitedSkippingNaN(const TRectF& a, const TRectF& b)
{
    return {std::fmin(a.Left, b.Left), std::fmin(a.Top, b.Top), std::fmax(a.Right, b.Right),
            std::fmax(a.Bottom, b.Bottom)};
}

} // namespace

TPieceBoxTree::TPieceBoxTree(std::vector<const TPathSegment*> pieces) : FPieces(std::move(pieces))
{
    const auto groupBoxes = [](size_t count, const auto& boxOf) {
        std::vector<TRectF> boxes;
        boxes.reserve((count + kFanout - 1) / kFanout);
        for (size_t begin = 0; begin < count; begin += kFanout) {
            TRectF box = boxOf(begin);
            for (size_t k = begin + 1; k < std::min(begin + kFanout, count); ++k)
                box = unitedSkippingNaN(box, boxOf(k));
            boxes.push_back(box);
        }
        return boxes;
    };
    if (FPieces.empty())
        return;
    FLevels.push_back(groupBoxes(FPieces.size(), [this](size_t k) { return FPieces[k]->box; }));
    while (FLevels.back().size() > kFanout) {
        const std::vector<TRectF>& below = FLevels.back();
        std::vector<TRectF> above =
            groupBoxes(below.size(), [&below](size_t k) { return below[k]; });
        FLevels.push_back(std::move(above));
    }
}
