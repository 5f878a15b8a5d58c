#pragma once

#include "platform/PointF.h"
#include "platform/SharedChunks.h"

#include <QHash>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

// A point where two shapes meet: a shared end, an end touching the other shape, or a crossing.
// Held by value and tied to its shapes by id, so it can never point at a freed shape; callers
// look the shapes up in the drawing when they need them.
struct TIntersection {
    TPointF Point;
    int PathID1 = -1;
    int PathID2 = -1;
    // False when the point is an end of both shapes (a join), true for a crossing.
    bool IsCrossing = false;

    bool involves(int shapeId) const { return PathID1 == shapeId || PathID2 == shapeId; }
    // The same record bit for bit.
    bool isExactly(const TIntersection& o) const
    {
        return Point.isExactly(o.Point) && PathID1 == o.PathID1 && PathID2 == o.PathID2 &&
               IsCrossing == o.IsCrossing;
    }
};

// Records as undo snapshots keep them: unchanging, in shared chunks.
using TRecordedIntersections = TSharedChunks<TIntersection>;

// The drawing's intersections, in the order they were added. Refuses a second record for the
// same two shapes (in either order) at the same point to the hundredth of a millimetre; the
// check is a hash lookup, so filling the list stays linear.
class TIntersections {
  public:
    // The index of the new record, or -1 when an equal record is already there.
    int Add(const TIntersection& ict);
    bool contains(const TIntersection& ict) const;

    int Count() const { return int(FItems.size()); }
    bool isEmpty() const { return FItems.empty(); }
    const TIntersection& at(int i) const { return FItems[size_t(i)]; }
    const std::vector<TIntersection>& items() const { return FItems; }
    auto begin() const { return FItems.begin(); }
    auto end() const { return FItems.end(); }
    // An unchanging copy of the records as they are now (what undo snapshots hold), shared with
    // earlier callers until the list changes; after a change it still shares the parts of the
    // previous copy that stayed the same.
    std::shared_ptr<const TRecordedIntersections> recordedItems() const;
    // Makes the list the given records that `keep` accepts (duplicates dropped like Add does),
    // for a restore; when all of them are kept, they are the list's recorded copy again.
    void restoreFrom(const std::shared_ptr<const TRecordedIntersections>& records,
                     const std::function<bool(const TIntersection&)>& keep);

    void Clear();
    // Removes every record of the shape; returns how many went.
    int removeOfShape(int shapeId);
    // Removes the records for which `pred` is true; returns how many went.
    int removeIf(const std::function<bool(const TIntersection&)>& pred);

  private:
    struct Key {
        int idLow;
        int idHigh;
        float x; // coordinates rounded to the hundredth
        float y;
        bool operator==(const Key& o) const
        {
            return idLow == o.idLow && idHigh == o.idHigh && x == o.x && y == o.y;
        }
    };
    friend size_t qHash(const Key& k, size_t seed) noexcept
    {
        return qHashMulti(seed, k.idLow, k.idHigh, k.x, k.y);
    }
    static Key keyOf(const TIntersection& ict);

    std::vector<TIntersection> FItems;
    QHash<Key, int> FKeys; // key -> number of records with it (always 1)
    // The recorded copy while the list is unchanged, and the last one made, whose unchanged
    // parts the next copy shares.
    mutable std::shared_ptr<const TRecordedIntersections> FRecorded;
    mutable std::shared_ptr<const TRecordedIntersections> FLastRecorded;
};
