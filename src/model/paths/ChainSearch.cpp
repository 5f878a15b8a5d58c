/*
 * Links shapes end to end by looking up their end points in a hash grid. The constructor enters
 * both ends of each shape that can chain, and nearestTouching serves both searches by scanning the
 * nine cells round a point. findChainStart walks backwards using visit marks, while
 * findNextInChain takes a single step forwards, and either may reverse the shape it finds.
 * Entries, marks and grid share the same indices, so take clears a flag instead of removing
 * anything.
 */
#include "model/paths/ChainSearch.h"

#include "model/geometry/Geometry.h"
#include "model/shape/KV_Path.h"

#include <algorithm>
#include <cmath>

namespace {

// Grid cells a little larger than the gap: two ends that meet lie in the same or in
// neighbouring cells whatever the rounding of their distance.
constexpr double kCellSize = 0.25;
// Cells beyond this are clamped; ends that far out still compare by their real distance.
constexpr double kCellLimit = 2147483647.0;

} // namespace

bool isSameStroke(const TKV_Path& a, const TKV_Path& b)
{
    return a.Color() == b.Color() && a.Thickness() == b.Thickness() && a.Dash() == b.Dash();
}

bool TChainSearch::isChainPiece(const TKV_Path& shape)
{
    return (shape.is(TShapeKind::Line) || shape.is(TShapeKind::Bezier) ||
            shape.is(TShapeKind::Arc)) &&
           !shape.IsDimensionLine();
}

TChainSearch::TChainSearch(const std::vector<TKV_Path*>& bucket)
{
    FEntries.reserve(bucket.size());
    FVisitMark.assign(bucket.size(), 0);
    for (TKV_Path* shape : bucket) {
        const int index = int(FEntries.size());
        // Shapes that cannot chain get an entry too, which keeps each index equal to the position
        // in the bucket; the tie rule depends on that.
        FEntries.push_back({shape, true});
        FIndex.emplace(shape, index);
        if (!isChainPiece(*shape))
            continue;
        addEnd(shape->StartPt(), index);
        addEnd(shape->EndPt(), index);
    }
}

std::int64_t TChainSearch::cellOf(float coordinate)
{
    // floor keeps cells equally wide across zero: 0.6 falls in cell 2, 0.1 in cell 0 and -0.1 in
    // cell -1.
    const double cell = std::floor(double(coordinate) / kCellSize);
    if (!std::isfinite(cell))
        return 0; // a non-finite end touches nothing; its distances are never below the gap
    return std::int64_t(std::clamp(cell, -kCellLimit, kCellLimit));
}

std::uint64_t TChainSearch::keyOf(std::int64_t cx, std::int64_t cy)
{
    // The 32-bit cast of cy matters for negative cells: widened directly, -1 would set all the
    // upper bits and wipe out cx.
    return (std::uint64_t(std::uint32_t(cx)) << 32) | std::uint32_t(cy);
}

void TChainSearch::addEnd(const TPointF& point, int index)
{
    std::vector<int>& cell = FGrid[keyOf(cellOf(point.x), cellOf(point.y))];
    // A shape whose two ends share a cell is listed there once.
    if (cell.empty() || cell.back() != index)
        cell.push_back(index);
}

int TChainSearch::indexOf(const TKV_Path* shape) const
{
    const auto it = FIndex.find(shape);
    return it == FIndex.end() ? -1 : it->second;
}

void TChainSearch::take(const TKV_Path* shape)
{
    const int index = indexOf(shape);
    if (index >= 0)
        FEntries[size_t(index)].present = false;
}

template <class TAccept>
int TChainSearch::nearestTouching(const TPointF& point, int exclude, const TAccept& accept) const
{
    const std::int64_t cx = cellOf(point.x);
    const std::int64_t cy = cellOf(point.y);
    int best = -1;
    double bestDistance = 0;
    for (std::int64_t dx = -1; dx <= 1; ++dx) {
        for (std::int64_t dy = -1; dy <= 1; ++dy) {
            const auto cell = FGrid.find(keyOf(cx + dx, cy + dy));
            if (cell == FGrid.end())
                continue;
            for (int index : cell->second) {
                if (index == exclude)
                    continue;
                const TEntry& entry = FEntries[size_t(index)];
                if (!entry.present)
                    continue;
                const double distance = std::min(double(distanceOf(entry.shape->StartPt(), point)),
                                                 double(distanceOf(entry.shape->EndPt(), point)));
                // The negated form also rejects a NaN distance; a distance of exactly the gap does
                // not count as touching.
                if (!(distance < TChainSearch::kChainGap))
                    continue;
                // Cells are not visited in bucket order, so ties go by index: entries 7 and 3 at
                // equal distance give 3, whichever is seen first.
                if (best >= 0 &&
                    (distance > bestDistance || (distance == bestDistance && index > best)))
                    continue;
                // Asked before best changes, so a refused shape does not hide a farther one that
                // passes.
                if (!accept(index))
                    continue;
                best = index;
                bestDistance = distance;
            }
        }
    }
    return best;
}

TKV_Path* TChainSearch::findChainStart(TKV_Path* shape)
{
    if (!isChainPiece(*shape))
        return shape;
    // A new search number makes all older marks stale without clearing them.
    if (++FSearch == 0) {
        // The marks wrapped round: start them afresh.
        std::fill(FVisitMark.begin(), FVisitMark.end(), 0u);
        FSearch = 1;
    }
    if (const int own = indexOf(shape); own >= 0)
        FVisitMark[size_t(own)] = FSearch;
    TKV_Path* current = shape;
    for (;;) {
        const TPointF start = current->StartPt();
        // No index is excluded because current already carries this search's mark.
        const int found = nearestTouching(start, -1, [&](int index) {
            return FVisitMark[size_t(index)] != FSearch &&
                   isSameStroke(*FEntries[size_t(index)].shape, *current);
        });
        if (found < 0)
            return current;
        TKV_Path* previous = FEntries[size_t(found)].shape;
        // The nearer end has to become the end of previous: with its start 0.1 away and its end 5
        // away it is reversed. Equal distances leave it as it is.
        if (distanceOf(previous->EndPt(), start) > distanceOf(previous->StartPt(), start))
            previous->reversePath();
        // Each pass marks one more entry, so a closed loop ends too: from A in the loop A, B, C
        // the walk goes to C, then B, and returns B.
        FVisitMark[size_t(found)] = FSearch;
        current = previous;
    }
}

TKV_Path* TChainSearch::findNextInChain(TKV_Path* shape)
{
    if (!isChainPiece(*shape))
        return nullptr;
    const TPointF end = shape->EndPt();
    // No marks are kept here, so a caller following a closed chain must take the shapes it has
    // used, or the steps go round without end.
    const int found = nearestTouching(end, indexOf(shape), [](int) { return true; });
    if (found < 0)
        return nullptr;
    TKV_Path* next = FEntries[size_t(found)].shape;
    if (distanceOf(next->StartPt(), end) > distanceOf(next->EndPt(), end))
        next->reversePath();
    return next;
}
