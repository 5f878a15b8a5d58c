#include "editor/selection/DuplicateSearch.h"

#include "model/drawing/ShapeList.h"
#include "model/geometry/Geometry.h"

#include <algorithm>
#include <functional>
#include <unordered_map>

namespace {

// What two identical shapes always share: layer, type and the points their identity compares,
// rounded to the hundredth as the comparison rounds them, ends in either order.
struct TBucketKey {
    int Layer = 0;
    TShapeKind Kind = TShapeKind::Unknown;
    float Ax = 0, Ay = 0, Bx = 0, By = 0;
    // Texts and template paths are identical only with the same path text.
    size_t PathHash = 0;

    bool operator==(const TBucketKey& o) const
    {
        return Layer == o.Layer && Kind == o.Kind && Ax == o.Ax && Ay == o.Ay && Bx == o.Bx &&
               By == o.By && PathHash == o.PathHash;
    }
};

struct TBucketKeyHash {
    size_t operator()(const TBucketKey& k) const
    {
        size_t h = std::hash<int>()(k.Layer) * 31 + std::hash<int>()(int(k.Kind));
        for (const float v : {k.Ax, k.Ay, k.Bx, k.By})
            h = h * 1000003u ^ std::hash<float>()(v);
        return h * 1000003u ^ k.PathHash;
    }
};

TPointF rounded(const TPointF& p)
{
    // + 0.0f turns -0 into 0, which compares equal and must hash alike.
    return {roundToHundredth(p.x) + 0.0f, roundToHundredth(p.y) + 0.0f};
}

// Equal outline texts come from equal elements (the text prints every coordinate exactly enough
// to tell two floats apart), so the elements' bits hash what the text would, without writing it.
size_t outlineHash(const TPathData& outline)
{
    const std::vector<TPathPoint>& elements = outline.elements();
    size_t h = elements.size();
    for (const TPathPoint& e : elements) {
        h = h * 1000003u ^ size_t(e.Kind);
        h = h * 1000003u ^ std::hash<float>()(e.Point.x);
        h = h * 1000003u ^ std::hash<float>()(e.Point.y);
    }
    return h;
}

TBucketKey bucketOf(const TKV_Path& shape)
{
    TBucketKey key;
    key.Layer = shape.LayerID();
    key.Kind = shape.Kind();
    TPointF a;
    TPointF b;
    switch (shape.Kind()) {
    case TShapeKind::Line:
    case TShapeKind::Arc:
    case TShapeKind::Bezier:
        a = rounded(shape.StartPt());
        b = rounded(shape.EndPt());
        if (std::make_pair(b.x, b.y) < std::make_pair(a.x, a.y))
            std::swap(a, b);
        break;
    case TShapeKind::Hole:
        a = b = rounded(shape.StartPt());
        break;
    case TShapeKind::Dot:
    case TShapeKind::Ellipse:
        a = b = rounded(shape.storedCenter());
        break;
    case TShapeKind::Text:
    case TShapeKind::Other:
        key.PathHash = outlineHash(shape.Data());
        break;
    case TShapeKind::Unknown:
        break;
    }
    key.Ax = a.x;
    key.Ay = a.y;
    key.Bx = b.x;
    key.By = b.y;
    return key;
}

} // namespace

TDuplicates findDuplicates(const TShapeList& drawing)
{
    const TConstShapeRange shapes = drawing.shapes();
    std::unordered_map<TBucketKey, std::vector<const TKV_Path*>, TBucketKeyHash> buckets;
    std::vector<bool> duplicated(shapes.size(), false);
    for (size_t j = 0; j < shapes.size(); ++j) {
        const TKV_Path& later = *shapes[j];
        std::vector<const TKV_Path*>& earlier = buckets[bucketOf(later)];
        duplicated[j] = std::any_of(earlier.begin(), earlier.end(), [&](const TKV_Path* shape) {
            return shape->isIdentical(later);
        });
        earlier.push_back(&later);
    }

    TDuplicates found;
    // Mandala sets in the order first met, with whether every copy so far is a duplicate.
    std::vector<std::pair<int, bool>> sets;
    for (size_t j = 0; j < shapes.size(); ++j) {
        const int set = shapes[j]->MandalaID();
        if (set == 0) {
            if (duplicated[j])
                found.ShapeIds.push_back(shapes[j]->ID());
            continue;
        }
        const auto known = std::find_if(sets.begin(), sets.end(),
                                        [set](const auto& entry) { return entry.first == set; });
        if (known == sets.end())
            sets.emplace_back(set, duplicated[j]);
        else
            known->second = known->second && duplicated[j];
    }
    for (const auto& [set, whollyDuplicated] : sets)
        if (whollyDuplicated)
            found.MandalaIds.push_back(set);
    return found;
}
