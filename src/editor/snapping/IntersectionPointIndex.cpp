/*
 * Sorts the points of an intersection list into a uniform grid and answers rectangle queries from
 * it. An update compares a cheap fingerprint of the list with the stored one and rebuilds the grid
 * when they differ. A query reads the arrays filled by the last rebuild, not the list, so an
 * update has to come between a change of the list and the next query. Points with a NaN or
 * infinite coordinate stay out of the grid and are kept in a side list.
 */
#include "editor/snapping/IntersectionPointIndex.h"

#include "model/drawing/GridCells.h"
#include "model/intersections/Intersection.h"

#include <QHashFunctions>
#include <algorithm>
#include <bit>
#include <cmath>

namespace {

// Records read into the fingerprint besides the first and the last, spread over the list.
constexpr int kSampledRecords = 64;
// The grid has about this many points per cell.
constexpr double kPointsPerCell = 4;
constexpr int kMaxCellsPerAxis = 2048;

quint64 mix(quint64 seed, quint64 value)
{
    // splitmix64's finaliser over the running value: cheap and spreads every bit.
    quint64 z = seed ^ (value + 0x9E3779B97F4A7C15ull + (seed << 6) + (seed >> 2));
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// The record at its place in the list, mixed on its own: the records of a sample are mixed
// independently of one another and summed, which the processor can do side by side.
quint64 mixRecord(int place, const TIntersection& r)
{
    // Bit patterns rather than float values: a NaN coordinate then matches itself, so it does not
    // force a rebuild at each update.
    const quint64 point =
        (quint64(std::bit_cast<quint32>(r.Point.x)) << 32) | std::bit_cast<quint32>(r.Point.y);
    // The cast to quint32 keeps a negative second ID from sign-extending over the first.
    const quint64 ids = (quint64(quint32(r.PathID1)) << 32) | quint32(r.PathID2);
    // Place and crossing flag share the seed without clashing: place 3 gives 6 or 7, place 4 gives
    // 8 or 9.
    return mix(mix(quint64(place) * 2 + (r.IsCrossing ? 1 : 0), point), ids);
}

} // namespace

TIntersectionPointIndex::TFingerprint
TIntersectionPointIndex::fingerprintOf(const TIntersections& list, quint64 stamp)
{
    TFingerprint f;
    f.list = &list;
    f.count = list.Count();
    f.stamp = stamp;
    quint64 sample = 0;
    const int n = list.Count();
    if (n > 0) {
        // For 1000 records the step is 15, so records 0, 15, ... 990 are read. Below 128 records
        // the step is 1 and the whole list is read. Edits that fall between the samples have to
        // show in the stamp.
        const int step = std::max(1, n / kSampledRecords);
        for (int i = 0; i < n; i += step)
            sample += mixRecord(i, list.at(i));
        // The stepping can stop short of the end (at 990 of 999 above), so the last record is
        // added by itself.
        sample += mixRecord(n - 1, list.at(n - 1));
    }
    f.sample = sample;
    return f;
}

void TIntersectionPointIndex::update(const TIntersections& list, quint64 stamp)
{
    const TFingerprint now = fingerprintOf(list, stamp);
    // A fresh index has count -1, which no list has, so the first update rebuilds even for an
    // empty list.
    if (now == FFingerprint)
        return;
    FFingerprint = now;
    rebuild(list);
}

void TIntersectionPointIndex::rebuild(const TIntersections& list)
{
    const int n = list.Count();
    FXs.resize(size_t(n));
    FYs.resize(size_t(n));
    FAlways.clear();
    double left = 0, top = 0, right = 0, bottom = 0;
    bool any = false;
    for (int i = 0; i < n; ++i) {
        const TPointF p = list.at(i).Point;
        FXs[size_t(i)] = p.x;
        FYs[size_t(i)] = p.y;
        // A NaN would spoil the bounds and has no cell. The coordinates are stored above all the
        // same, so that FXs and FYs stay indexed by record.
        if (!p.isFinite()) {
            FAlways.push_back(i);
            continue;
        }
        left = any ? std::min(left, double(p.x)) : p.x;
        top = any ? std::min(top, double(p.y)) : p.y;
        right = any ? std::max(right, double(p.x)) : p.x;
        bottom = any ? std::max(bottom, double(p.y)) : p.y;
        any = true;
    }
    // The lower bounds keep the cell size above zero when the points coincide, lie on one line or
    // are missing.
    const double width = std::max(right - left, 1e-3);
    const double height = std::max(bottom - top, 1e-3);
    const double cells = std::max(1.0, double(n) / kPointsPerCell);
    // Square cells: 4000 points over 200 by 100 ask for 1000 cells, so the side is the root of 20,
    // about 4.47.
    FCell = std::max(std::sqrt(width * height / cells), 1e-3);
    FOriginX = left;
    FOriginY = top;
    FColumns = gridCellsAlong(width, FCell, kMaxCellsPerAxis);
    FRows = gridCellsAlong(height, FCell, kMaxCellsPerAxis);

    // Two passes: count per cell, then fill in record order.
    const size_t cellCount = size_t(FColumns) * size_t(FRows);
    FCellStart.assign(cellCount + 1, 0);
    const auto cellOf = [this](int i) {
        // A point on the far border would fall one past the end: with 4 columns of 50, an offset
        // of 200 gives 4 and is clamped to 3. cellRange clamps the same way, so such points are
        // still found.
        const int x = int(std::clamp(std::floor((double(FXs[size_t(i)]) - FOriginX) / FCell), 0.0,
                                     double(FColumns - 1)));
        const int y = int(std::clamp(std::floor((double(FYs[size_t(i)]) - FOriginY) / FCell), 0.0,
                                     double(FRows - 1)));
        return size_t(y) * size_t(FColumns) + size_t(x);
    };
    const auto finite = [this](int i) {
        return std::isfinite(FXs[size_t(i)]) && std::isfinite(FYs[size_t(i)]);
    };
    for (int i = 0; i < n; ++i) {
        if (finite(i))
            ++FCellStart[cellOf(i) + 1];
    }
    // Counts were put one slot up, so the running sum turns them into starts: counts 2, 0, 3 are
    // stored as 0, 2, 0, 3 and become 0, 2, 2, 5.
    for (size_t c = 0; c < cellCount; ++c)
        FCellStart[c + 1] += FCellStart[c];
    FItems.assign(size_t(FCellStart[cellCount]), 0);
    // A copy serves as the write position of each cell, because FCellStart must keep the starts.
    std::vector<int> fill(FCellStart.begin(), FCellStart.end() - 1);
    for (int i = 0; i < n; ++i) {
        if (finite(i))
            FItems[size_t(fill[cellOf(i)]++)] = i;
    }
}

bool TIntersectionPointIndex::cellRange(const TRectF& area, int& x0, int& y0, int& x1,
                                        int& y1) const
{
    // Written as negations so that a NaN border is refused too. FColumns is 0 until the first
    // rebuild.
    if (!(area.Left <= area.Right) || !(area.Top <= area.Bottom) || FColumns == 0)
        return false;
    const auto column = [this](double x) {
        return int(std::clamp(std::floor((x - FOriginX) / FCell), 0.0, double(FColumns - 1)));
    };
    const auto row = [this](double y) {
        return int(std::clamp(std::floor((y - FOriginY) / FCell), 0.0, double(FRows - 1)));
    };
    x0 = column(area.Left);
    x1 = column(area.Right);
    y0 = row(area.Top);
    y1 = row(area.Bottom);
    return true;
}

void TIntersectionPointIndex::query(const TRectF& area, std::vector<int>& out) const
{
    out.assign(FAlways.begin(), FAlways.end());
    int x0, y0, x1, y1;
    if (cellRange(area, x0, y0, x1, y1)) {
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                const size_t c = size_t(y) * size_t(FColumns) + size_t(x);
                for (int k = FCellStart[c]; k < FCellStart[c + 1]; ++k) {
                    const int i = FItems[size_t(k)];
                    // The cells cover more than the area, and an area outside the grid is clamped
                    // to border cells, so each point is tested itself.
                    if (area.contains({FXs[size_t(i)], FYs[size_t(i)]}))
                        out.push_back(i);
                }
            }
        }
    }
    // Cells are read row by row after the non-finite records, so the indexes arrive out of order.
    std::sort(out.begin(), out.end());
}
