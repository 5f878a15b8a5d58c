/*
 * Sorts shapes into buckets by group, strings the touching ones of each bucket into subpaths and
 * wraps the joined text in a template shape. `convertShapesToPath` runs the whole way:
 * `shapesToPathText` builds the text through `bucketsOf` and `joinBucket`, then
 * `templateFromPathText` makes the shape. The caller's `shapes` vector is both input and output,
 * and its being empty afterwards is the sign that nothing was written. Chains never cross buckets,
 * because each bucket gets a search of its own.
 */
#include "model/paths/ShapesToPath.h"

#include "model/geometry/Geometry.h"
#include "model/paths/ChainSearch.h"
#include "model/paths/PathText.h"
#include "model/shape/KV_Path.h"

#include <QStringList>
#include <unordered_map>

namespace {

using TBucket = std::vector<TKV_Path*>;

// One bucket per group that has shapes, in the order of `groupIds`, then the rest.
std::vector<TBucket> bucketsOf(const std::vector<TKV_Path*>& shapes,
                               const std::vector<int>& groupIds)
{
    std::unordered_map<int, size_t> slot;
    // `emplace` keeps the first entry, so an id listed twice uses its earlier position.
    for (size_t i = 0; i < groupIds.size(); ++i)
        slot.emplace(groupIds[i], i);
    std::vector<TBucket> buckets(groupIds.size() + 1);
    for (TKV_Path* shape : shapes) {
        const auto it = shape->GroupID() >= 1 ? slot.find(shape->GroupID()) : slot.end();
        buckets[it == slot.end() ? groupIds.size() : it->second].push_back(shape);
    }
    std::erase_if(buckets, [](const TBucket& bucket) { return bucket.empty(); });
    return buckets;
}

bool isWrittenInChain(const TKV_Path& shape)
{
    return shape.is(TShapeKind::Line) || shape.is(TShapeKind::Bezier) ||
           shape.is(TShapeKind::Ellipse) || shape.is(TShapeKind::Arc);
}

// Writes one bucket's subpaths into `entries` and its consumed shapes into `consumed`.
void joinBucket(const TBucket& bucket, bool closeLoops, QStringList& entries,
                std::vector<TKV_Path*>& consumed)
{
    TChainSearch search(bucket);
    std::vector<bool> gone(bucket.size(), false);
    std::unordered_map<const TKV_Path*, size_t> position;
    for (size_t i = 0; i < bucket.size(); ++i)
        position.emplace(bucket[i], i);
    size_t first = 0; // no shape before it is left
    // Shapes leave the bucket only through here, which keeps `gone` and the search in step. If
    // shapes 0 and 2 are gone, `first` is 1; once 1 leaves, it moves on to 3.
    const auto leave = [&](TKV_Path* shape) {
        gone[position.at(shape)] = true;
        search.take(shape);
        while (first < bucket.size() && gone[first])
            ++first;
    };

    QString text;
    TKV_Path* open = nullptr;
    TKV_Path* next = nullptr;
    TPointF chainStart;
    while (first < bucket.size()) {
        TKV_Path* item = next;
        if (!item) {
            item = bucket[first];
            if (item->is(TShapeKind::Other) || item->IsDimensionLine()) {
                leave(item);
                continue;
            }
            item = search.findChainStart(item);
            // Read after the search, which may have reversed the shape or picked another one as
            // the start.
            chainStart = item->StartPt();
        }
        next = search.findNextInChain(item);
        if ((!open && !next) || !isWrittenInChain(*item)) {
            entries.push_back(shapeToPathText(*item, false, closeLoops));
        } else {
            // Lines (0,0)-(10,0), (10,0)-(10,10) and (10,10)-(0,0), found in that order, write one
            // "M" and three "L"; the last one has no successor, so the closing test runs and the
            // entry is stored.
            text += shapeToPathText(*item, open != nullptr, closeLoops);
            if (next) {
                open = item;
            } else {
                if (closeLoops && distanceOf(chainStart, item->EndPt()) < TChainSearch::kChainGap)
                    text += QLatin1Char('z');
                entries.push_back(text);
                open = nullptr;
                text.clear();
            }
        }
        leave(item);
        consumed.push_back(item);
    }
}

} // namespace

QString shapesToPathText(std::vector<TKV_Path*>& shapes, const std::vector<int>& groupIds,
                         bool closeLoops)
{
    const std::vector<TBucket> buckets = bucketsOf(shapes, groupIds);
    // Cleared only after the buckets hold the pointers, as the vector now collects the written
    // shapes.
    shapes.clear();
    QStringList entries;
    for (const TBucket& bucket : buckets)
        joinBucket(bucket, closeLoops, entries, shapes);
    return entries.join(QLatin1Char(' '));
}

std::unique_ptr<TKV_Path> convertShapesToPath(std::vector<TKV_Path*>& shapes,
                                              const std::vector<int>& groupIds,
                                              const TNewShape& newShape, bool closeLoops)
{
    const QString text = shapesToPathText(shapes, groupIds, closeLoops);
    if (shapes.empty())
        return nullptr;
    std::unique_ptr<TKV_Path> path = templateFromPathText(text, newShape);
    // The true argument lets a freshly computed box also set the template's ends and centre.
    path->getBoundary(true);
    return path;
}

std::unique_ptr<TKV_Path> templateFromPathText(const QString& text, const TNewShape& newShape)
{
    std::unique_ptr<TKV_Path> path = newShape();
    path->setShapeType(shapetype::Other);
    TPathData data;
    data.SetData(text);
    path->setData(data);
    path->cleanPathData();
    return path;
}
