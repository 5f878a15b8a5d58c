#pragma once

#include "platform/RectF.h"

#include <QtGlobal>
#include <vector>

class TIntersections;

// A uniform grid over the points of the drawing's intersections, so that the snap search looks
// only at the points near the cursor. The list has no revision of its own: the index keeps a
// fingerprint of it (its address, its size, a stamp the caller gives, and a sample of its
// records) and rebuilds when that changes.
class TIntersectionPointIndex {
  public:
    // Makes the index hold the list as it is now. `stamp` changes whenever something the list
    // follows changed (the drawing's geometry and layers).
    void update(const TIntersections& list, quint64 stamp);
    // The indexes of the records whose point lies in `area` (borders included), ascending.
    void query(const TRectF& area, std::vector<int>& out) const;

  private:
    struct TFingerprint {
        const TIntersections* list = nullptr;
        int count = -1;
        quint64 stamp = 0;
        quint64 sample = 0;
        bool operator==(const TFingerprint&) const = default;
    };
    static TFingerprint fingerprintOf(const TIntersections& list, quint64 stamp);
    void rebuild(const TIntersections& list);
    bool cellRange(const TRectF& area, int& x0, int& y0, int& x1, int& y1) const;

    TFingerprint FFingerprint;
    // Records whose point is not finite: answered to every query.
    std::vector<int> FAlways;
    // Cell (x, y) holds FItems[FCellStart[c] .. FCellStart[c + 1]), c = y * FColumns + x, in
    // ascending record order.
    double FOriginX = 0, FOriginY = 0, FCell = 1;
    int FColumns = 0, FRows = 0;
    std::vector<int> FCellStart;
    std::vector<int> FItems;
    // The points, copied so that a query reads one array.
    std::vector<float> FXs, FYs;
};
