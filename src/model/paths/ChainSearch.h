#pragma once

#include "platform/PointF.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

class TKV_Path;

// Whether two shapes are drawn with the same pen: colour, thickness and dash.
bool isSameStroke(const TKV_Path& a, const TKV_Path& b);

// Finds the lines, Bezier curves and arcs of one bucket of shapes that touch end to end, for
// joining shapes into a path and for the exports that write such chains as one element.
//
// Ends closer than `kChainGap` meet. The shape ends are kept in a hash grid, so a search costs
// the ends near one point instead of a scan of the bucket, and the searches loop instead of
// recursing. Where several shapes meet the same end, the one whose end lies nearest wins, and
// of equally near ones the earliest in the bucket: in a shape smaller than the gap every corner
// is within reach of every other, and only the nearest end is the one drawn there. Dimension
// lines never take part in a chain.
//
// A search may reverse a shape in place so that the chain runs through it from start to end.
// Reversing swaps the two ends, so the grid stays valid. The shapes are not owned; they must
// outlive the search.
class TChainSearch {
  public:
    static constexpr double kChainGap = 0.2;

    // The bucket in order; the shapes that can chain are indexed.
    explicit TChainSearch(const std::vector<TKV_Path*>& bucket);

    // The first shape of the chain that ends at `shape`'s start: the search walks backwards over
    // shapes of the same stroke (never visiting one twice, `shape` included) whose start or end
    // is the nearest to meet the current start, reversing each so that its end meets it. `shape`
    // itself when no such shape precedes it, or when it is no line, Bezier curve or arc.
    TKV_Path* findChainStart(TKV_Path* shape);
    // The shape of the bucket that continues the chain at `shape`'s end, reversed when needed so
    // that its start meets that end; the stroke is not compared. Null when none does or when
    // `shape` is no line, Bezier curve or arc.
    TKV_Path* findNextInChain(TKV_Path* shape);

    // The shape leaves the bucket (it was consumed); later searches no longer find it.
    void take(const TKV_Path* shape);

    // Whether the shape can be a piece of a chain: a line, Bezier curve or arc that is no
    // dimension line.
    static bool isChainPiece(const TKV_Path& shape);

  private:
    struct TEntry {
        TKV_Path* shape;
        bool present;
    };

    // The present entry, other than `exclude`, that passes `accept` and has the end nearest to
    // `point` within the gap, the earliest of equally near ones; -1 for none.
    template <class TAccept>
    int nearestTouching(const TPointF& point, int exclude, const TAccept& accept) const;
    void addEnd(const TPointF& point, int index);
    int indexOf(const TKV_Path* shape) const;
    static std::int64_t cellOf(float coordinate);
    static std::uint64_t keyOf(std::int64_t cx, std::int64_t cy);

    std::vector<TEntry> FEntries;
    std::unordered_map<const TKV_Path*, int> FIndex;
    std::unordered_map<std::uint64_t, std::vector<int>> FGrid;
    // Visit marks of the backward search: an entry is visited when its mark equals the search's.
    std::vector<unsigned> FVisitMark;
    unsigned FSearch = 0;
};
