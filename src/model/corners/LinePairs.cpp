/*
 * Finds the pairs of lines that form a corner. Lines are first grouped by their rounded end
 * points, which yields candidate pairs cheaply; the exact pair test then drops identical and
 * parallel ones, so the single-pair test and the search agree on what a corner is.
 */
#include "model/corners/LinePairs.h"

#include "model/geometry/Geometry.h"
#include "model/shape/KV_Path.h"

#include <QHash>
#include <algorithm>

namespace {

TPointF roundedDirection(const TKV_Path& line)
{
    const TPointF u = calcUnitVector(line.StartPt(), line.EndPt());
    return TPointF(roundToHundredth(u.x), roundToHundredth(u.y));
}

bool sameEnd(const TPointF& a, const TPointF& b)
{
    return isSamePoint(a, b, kSameToHundredth);
}

bool shareAnEnd(const TKV_Path& line1, const TKV_Path& line2)
{
    for (const TPointF& a : {line1.StartPt(), line1.EndPt()}) {
        for (const TPointF& b : {line2.StartPt(), line2.EndPt()}) {
            if (sameEnd(a, b))
                return true;
        }
    }
    return false;
}

// An end point rounded to the hundredth, the key under which lines meet.
struct TEndKey {
    float x;
    float y;
    bool operator==(const TEndKey&) const = default;
};

size_t qHash(const TEndKey& key, size_t seed) noexcept
{
    return qHashMulti(seed, key.x, key.y);
}

TEndKey endKey(const TPointF& pt)
{
    // Adding 0 turns -0 into +0, so that both land under one key as they compare equal.
    return {roundToHundredth(pt.x) + 0.0f, roundToHundredth(pt.y) + 0.0f};
}

} // namespace

bool isParallelLine(const TKV_Path& line1, const TKV_Path& line2)
{
    if (!line1.is(TShapeKind::Line) || !line2.is(TShapeKind::Line))
        return false;
    const TPointF u1 = roundedDirection(line1);
    const TPointF u2 = roundedDirection(line2);
    // The negated components are rounded anew, which gives the direction the same line would have
    // if drawn the other way.
    const TPointF opposite(roundToHundredth(-u2.x), roundToHundredth(-u2.y));
    return (u1.x == u2.x && u1.y == u2.y) || (u1.x == opposite.x && u1.y == opposite.y);
}

bool isCornerPair(const TKV_Path& line1, const TKV_Path& line2)
{
    if (&line1 == &line2 || line1.isIdentical(line2))
        return false;
    return shareAnEnd(line1, line2) && !isParallelLine(line1, line2);
}

// Lines (0,0)-(10,0), (10,0)-(10,5) and (10,0)-(20,0) share the key (10,0) and give (0,1), (0,2)
// and (1,2); the parallel pair (0,2) is then dropped. The pointers must not be null.
std::vector<std::pair<int, int>> findCornerPairs(const std::vector<const TKV_Path*>& lines)
{
    QHash<TEndKey, std::vector<int>> linesAtEnd;
    for (int i = 0; i < int(lines.size()); ++i) {
        const TEndKey start = endKey(lines[size_t(i)]->StartPt());
        const TEndKey end = endKey(lines[size_t(i)]->EndPt());
        linesAtEnd[start].push_back(i);
        // A line whose ends round to one key is listed once, or it would be paired with itself.
        if (!(end == start))
            linesAtEnd[end].push_back(i);
    }
    std::vector<std::pair<int, int>> pairs;
    for (const std::vector<int>& group : linesAtEnd) {
        for (size_t a = 0; a < group.size(); ++a) {
            // Indexes were added in ascending order, so the first of a pair is the smaller. The
            // hash hands out its groups in no fixed order, which is why the pairs need sorting
            // afterwards.
            for (size_t b = a + 1; b < group.size(); ++b)
                pairs.emplace_back(group[a], group[b]);
        }
    }
    // Two lines may meet at both ends; each pair counts once, in the order of the full loop.
    std::sort(pairs.begin(), pairs.end());
    pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
    std::erase_if(pairs, [&](const std::pair<int, int>& pair) {
        return !isCornerPair(*lines[size_t(pair.first)], *lines[size_t(pair.second)]);
    });
    return pairs;
}
