/*
 * Keeps a drawing's intersection records in insertion order and free of duplicates. The record
 * list and the key hash change together, so each listed record has exactly one key. Each change
 * drops the current recorded copy, while the last one made stays behind as the base for the next.
 */
#include "model/intersections/Intersection.h"

#include "model/geometry/Geometry.h"

#include <algorithm>

TIntersections::Key TIntersections::keyOf(const TIntersection& ict)
{
    // -0 and +0 must meet in one key, as they compare equal.
    const float x = roundToHundredth(ict.Point.x) + 0.0f;
    const float y = roundToHundredth(ict.Point.y) + 0.0f;
    // Ordering the ids makes the pair symmetric: ids 7 and 3 at x 1.004 and ids 3 and 7 at x 1.001
    // share one key, given the same y.
    return {std::min(ict.PathID1, ict.PathID2), std::max(ict.PathID1, ict.PathID2), x, y};
}

bool TIntersections::contains(const TIntersection& ict) const
{
    return FKeys.contains(keyOf(ict));
}

int TIntersections::Add(const TIntersection& ict)
{
    const Key key = keyOf(ict);
    // IsCrossing is not in the key, so the record added first keeps its flag.
    if (FKeys.contains(key))
        return -1;
    FKeys.insert(key, 1);
    FItems.push_back(ict);
    FRecorded.reset();
    return int(FItems.size()) - 1;
}

void TIntersections::Clear()
{
    FItems.clear();
    FKeys.clear();
    FRecorded.reset();
}

std::shared_ptr<const TRecordedIntersections> TIntersections::recordedItems() const
{
    if (!FRecorded) {
        // Compared bit for bit, since records with equal keys may still differ.
        FRecorded = std::make_shared<const TRecordedIntersections>(
            FItems, FLastRecorded.get(),
            [](const TIntersection& a, const TIntersection& b) { return a.isExactly(b); });
        FLastRecorded = FRecorded;
    }
    return FRecorded;
}

void TIntersections::restoreFrom(const std::shared_ptr<const TRecordedIntersections>& records,
                                 const std::function<bool(const TIntersection&)>& keep)
{
    // Runs before the null check, so null records leave the list empty.
    Clear();
    if (!records)
        return;
    FItems.reserve(records->size());
    FKeys.reserve(qsizetype(records->size()));
    records->forEach([this, &keep](const TIntersection& ict) {
        if (!keep || keep(ict))
            Add(ict);
    });
    FLastRecorded = records;
    // Equal sizes mean nothing was dropped. This must follow the loop, because Add resets
    // FRecorded.
    if (FItems.size() == records->size())
        FRecorded = records;
}

int TIntersections::removeOfShape(int shapeId)
{
    return removeIf([shapeId](const TIntersection& i) { return i.involves(shapeId); });
}

int TIntersections::removeIf(const std::function<bool(const TIntersection&)>& pred)
{
    // A partition, unlike a remove, leaves the rejected records intact at the tail, where their
    // keys are still needed below.
    const auto firstRemoved = std::stable_partition(FItems.begin(), FItems.end(),
                                                    [&pred](const TIntersection& i) { return !pred(i); });
    const int removed = int(FItems.end() - firstRemoved);
    if (removed > 0)
        FRecorded.reset();
    for (auto it = firstRemoved; it != FItems.end(); ++it)
        FKeys.remove(keyOf(*it));
    FItems.erase(firstRemoved, FItems.end());
    return removed;
}
