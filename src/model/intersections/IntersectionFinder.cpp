// Where two shapes meet. The result is that of comparing every straight piece of one outline with
// every piece of the other; the boxes below only skip comparisons that cannot give a record, so
// that the drawing's thousands of far-apart pairs cost a box test each, and two long outlines
// lying over one another cost a walk down a tree of boxes per piece.
#include "model/intersections/IntersectionFinder.h"

#include "model/drawing/ShapeList.h"
#include "model/geometry/Geometry.h"
#include "model/intersections/PieceBoxTree.h"
#include "model/intersections/SearchBudget.h"
#include "model/shape/KV_Path.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace {

// Ends that join or touch, and records that merge, lie closer than this (mm).
constexpr float kMeetTolerance = 0.1f;
// Pieces of path1 shorter than this take no part.
constexpr float kShortPiece = 0.01f;
// Shape boxes this close still meet; a LINE must come this close to the other shape's box.
constexpr double kBoxSlack = 0.01;
// A crossing may lie this far outside each piece, per coordinate.
constexpr double kPieceSlack = 0.05;
// Pairs of pieces whose crossing is computed, at most, for one pair of shapes. Real outlines
// overlap along a few pieces each; only outlines that retrace themselves thousands of times
// (damaged files) reach it, and the search then ends with the crossings found so far.
constexpr size_t kMaxPiecePairs = size_t(1) << 22;
// What a record found costs of a search budget, in tests.
constexpr std::uint64_t kRecordTests = 8;
// Added to kMeetTolerance where boxes reject a whole pair: distances are stored as float, so a
// pair whose boxes are 0.1 mm apart must still be compared.
constexpr double kRoundingGuard = 1e-4;

enum class TRole {
    None,    // meets nothing: stitching hole, text, free path, dot
    Line,    // LINE
    Ellipse, // ELLIPSE: no joins, no touching ends of its own
    Curve    // arc, Bezier and any other type
};

TRole roleOf(const TKV_Path& s)
{
    switch (s.Kind()) {
    case TShapeKind::Line:
        return TRole::Line;
    case TShapeKind::Ellipse:
        return TRole::Ellipse;
    // A dot's outline is an unflattened circle and its end point is never set, so it would only
    // ever "join" shapes that end at the origin.
    case TShapeKind::Other:
    case TShapeKind::Text:
    case TShapeKind::Hole:
    case TShapeKind::Dot:
        return TRole::None;
    case TShapeKind::Arc:
    case TShapeKind::Bezier:
    case TShapeKind::Unknown:
        break;
    }
    return TRole::Curve;
}

// False when the boxes are more than `gap` apart on either axis.
bool boxesWithin(const TRectF& b1, const TRectF& b2, double gap)
{
    const auto apart = [gap](float low, float high) { return double(high) - double(low) > gap; };
    return !(apart(b1.Right, b2.Left) || apart(b2.Right, b1.Left) || apart(b1.Bottom, b2.Top) ||
             apart(b2.Bottom, b1.Top));
}

// Everything of the shape that the finder looks at: its outline and both ends.
TRectF reachOf(const TKV_Path& s)
{
    return s.pathSegments().box.united(s.StartPt()).united(s.EndPt());
}

// Both ends of the piece lie beyond one side of the box by more than kBoxSlack.
bool beyondOneSide(const TPathSegment& piece, const TRectF& box)
{
    const TRectF& p = piece.box;
    return double(p.Right) < double(box.Left) - kBoxSlack ||
           double(p.Left) > double(box.Right) + kBoxSlack ||
           double(p.Bottom) < double(box.Top) - kBoxSlack ||
           double(p.Top) > double(box.Bottom) + kBoxSlack;
}

// The range test of a crossing: within kPieceSlack of the piece's box.
bool withinPiece(const TPointF& pt, const TRectF& piece)
{
    return double(pt.x) >= double(piece.Left) - kPieceSlack &&
           double(pt.x) <= double(piece.Right) + kPieceSlack &&
           double(pt.y) >= double(piece.Top) - kPieceSlack &&
           double(pt.y) <= double(piece.Bottom) + kPieceSlack;
}

// Whether some point can pass withinPiece for both boxes; computed with the same bounds, so a
// false here is exact.
bool piecesMayMeet(const TRectF& p1, const TRectF& p2)
{
    return double(p1.Left) - kPieceSlack <= double(p2.Right) + kPieceSlack &&
           double(p2.Left) - kPieceSlack <= double(p1.Right) + kPieceSlack &&
           double(p1.Top) - kPieceSlack <= double(p2.Bottom) + kPieceSlack &&
           double(p2.Top) - kPieceSlack <= double(p1.Bottom) + kPieceSlack;
}

bool sameToHundredth(const TPointF& p, const TPointF& q)
{
    return isSamePoint(p, q, kSameToHundredth);
}

bool isEndOf(const TPointF& pt, const TKV_Path& s)
{
    return sameToHundredth(pt, s.StartPt()) || sameToHundredth(pt, s.EndPt());
}

// A shared piece end, else the crossing of the two pieces' lines.
bool candidatePoint(const TPathSegment& p1, const TPathSegment& p2, TPointF& pt)
{
    if (sameToHundredth(p1.a, p2.a) || sameToHundredth(p1.a, p2.b)) {
        pt = p1.a;
        return true;
    }
    if (sameToHundredth(p1.b, p2.a) || sameToHundredth(p1.b, p2.b)) {
        pt = p1.b;
        return true;
    }
    return getCrossPoint(p1.a, p1.b, p2.a, p2.b, pt);
}

// Some point that the outline passes through lies within kMeetTolerance of p.
bool touchesOutline(const TPathSegments& outline, const TPointF& p)
{
    const TRectF near(p.x, p.y, p.x, p.y);
    if (!boxesWithin(outline.box, near, double(kMeetTolerance) + kRoundingGuard))
        return false;
    return std::any_of(outline.drawnPoints.begin(), outline.drawnPoints.end(),
                       [&p](const TPointF& q) { return isSamePoint(q, p, kMeetTolerance); });
}

// The records of one pair, each at least kMeetTolerance from the others.
// Points already taken, for asking whether a new one lies within kMeetTolerance of one of
// them. They are kept in square cells as wide as the tolerance, so a question looks at the
// nine cells around the point instead of every point: two shapes of a damaged file can cross
// each other hundreds of thousands of times.
class TNearPoints {
  public:
    bool hasNear(const TPointF& p) const
    {
        const auto [cx, cy] = cellOf(p);
        for (qint64 dy = -1; dy <= 1; ++dy)
            for (qint64 dx = -1; dx <= 1; ++dx) {
                const auto it = FCells.find(keyOf(cx + dx, cy + dy));
                if (it == FCells.end())
                    continue;
                for (const TPointF& q : it->second)
                    if (isSamePoint(q, p, kMeetTolerance))
                        return true;
            }
        return false;
    }
    void add(const TPointF& p)
    {
        const auto [cx, cy] = cellOf(p);
        FCells[keyOf(cx, cy)].push_back(p);
    }

  private:
    // Cells far beyond any drawing (and those of non-finite points) merge at the limits, which
    // keeps the answers right: a cell only narrows what is compared.
    static std::pair<qint64, qint64> cellOf(const TPointF& p)
    {
        const auto cell = [](float v) {
            const double c = std::floor(double(v) / double(kMeetTolerance));
            return std::isnan(c) ? qint64(0) : qint64(std::clamp(c, -1e15, 1e15));
        };
        return {cell(p.x), cell(p.y)};
    }
    static quint64 keyOf(qint64 x, qint64 y)
    {
        return quint64(x) * 0x9E3779B97F4A7C15ull ^ quint64(y);
    }

    std::unordered_map<quint64, std::vector<TPointF>> FCells;
};

class TRecordFiler {
  public:
    TRecordFiler(int id1, int id2) : FId1(id1), FId2(id2) {}

    void file(const TPointF& pt, bool isCrossing)
    {
        if (FTaken.hasNear(pt))
            return;
        FTaken.add(pt);
        FRecords.push_back({pt, FId1, FId2, isCrossing});
    }
    std::vector<TIntersection> take() { return std::move(FRecords); }

  private:
    int FId1;
    int FId2;
    std::vector<TIntersection> FRecords;
    TNearPoints FTaken;
};

// Equal rounded coordinates hash alike; +0 and -0 are equal and hash alike too.
struct TRoundedPointHash {
    size_t operator()(const std::pair<float, float>& p) const
    {
        return std::hash<float>()(p.first) * 31 ^ std::hash<float>()(p.second);
    }
};

// Ends of path1 and path2 joined within kMeetTolerance.
struct TMatchedEnds {
    bool start1 = false;
    bool end1 = false;
    bool start2 = false;
    bool end2 = false;
};

TMatchedEnds fileJoins(const TKV_Path& path1, const TKV_Path& path2, TRecordFiler& filer)
{
    TMatchedEnds m;
    const auto join = [&filer](const TPointF& p1, bool& matched1, const TPointF& p2,
                               bool& matched2) {
        if (!isSamePoint(p1, p2, kMeetTolerance))
            return;
        filer.file(p1, false);
        matched1 = matched2 = true;
    };
    join(path1.StartPt(), m.start1, path2.StartPt(), m.start2);
    join(path1.StartPt(), m.start1, path2.EndPt(), m.end2);
    join(path1.EndPt(), m.end1, path2.StartPt(), m.start2);
    join(path1.EndPt(), m.end1, path2.EndPt(), m.end2);
    return m;
}

// Crossings of the two outlines' pieces, path1's pieces outside, without repeated points. Forced,
// a LINE is not held to the other shape's box either: extending a line to another is exactly
// the case where it does not reach that box.
std::vector<TIntersection> findCrossings(const TKV_Path& path1, TRole role1, const TKV_Path& path2,
                                         TRole role2, bool force, TSearchBudget& budget)
{
    const TRectF box1 = path1.boundary();
    const TRectF box2 = path2.boundary();

    std::vector<const TPathSegment*> pieces2;
    for (const TPathSegment& p2 : path2.pathSegments().segments)
        if (p2.a != p2.b && (force || role2 != TRole::Line || !beyondOneSide(p2, box1)))
            pieces2.push_back(&p2);

    std::vector<TIntersection> found;
    std::unordered_set<std::pair<float, float>, TRoundedPointHash> seen;
    size_t pairsLeft = kMaxPiecePairs;
    // Tries one pair of pieces; false once the budget is spent.
    const auto tryPair = [&](const TPathSegment& p1, const TPathSegment& p2) {
        if (pairsLeft == 0 || !budget.spend())
            return false;
        --pairsLeft;
        TPointF pt;
        if (!candidatePoint(p1, p2, pt))
            return true;
        if (!force && !(withinPiece(pt, p1.box) && withinPiece(pt, p2.box)))
            return true;
        // Equal to the hundredth: equal after rounding, so a hash of the rounded point finds it.
        const std::pair<float, float> rounded{roundToHundredth(pt.x) + 0.0f,
                                              roundToHundredth(pt.y) + 0.0f};
        const bool comparable = !std::isnan(rounded.first) && !std::isnan(rounded.second);
        if (comparable && !seen.insert(rounded).second)
            return true;
        const bool isCrossing = !(isEndOf(pt, path1) && isEndOf(pt, path2));
        found.push_back({pt, path1.ID(), path2.ID(), isCrossing});
        // Filing a record and adding it to the drawing's list cost some tests' worth.
        return budget.spend(kRecordTests);
    };

    if (force) {
        for (const TPathSegment& p1 : path1.pathSegments().segments) {
            if (p1.length < kShortPiece)
                continue;
            for (const TPathSegment* p2 : pieces2)
                if (!tryPair(p1, *p2))
                    return found;
        }
        return found;
    }

    const TPieceBoxTree tree2(std::move(pieces2));
    for (const TPathSegment& p1 : path1.pathSegments().segments) {
        if (p1.length < kShortPiece || (role1 == TRole::Line && beyondOneSide(p1, box2)))
            continue;
        const auto mayMeetP1 = [&p1, &budget](const TRectF& box) {
            return budget.spend() && piecesMayMeet(p1.box, box);
        };
        const auto tryWithP1 = [&p1, &tryPair](const TPathSegment& p2) { return tryPair(p1, p2); };
        if (!tree2.forEachMeeting(mayMeetP1, tryWithP1) || budget.spent())
            break;
    }
    return found;
}

} // namespace

std::vector<TIntersection> calcIntersections(const TKV_Path& path1, const TKV_Path& path2,
                                             const TShapeList* shapeList, bool force,
                                             TSearchBudget* budget)
{
    const TRole role1 = roleOf(path1);
    if (role1 == TRole::None)
        return {};
    const TRole role2 = roleOf(path2);
    if (role2 == TRole::None)
        return {};
    // Shapes that are farther apart than any tolerance meet nowhere.
    if (!force &&
        !boxesWithin(reachOf(path1), reachOf(path2), double(kMeetTolerance) + kRoundingGuard))
        return {};
    if (shapeList && path1.LayerID() != path2.LayerID() &&
        (shapeList->IsIndependentLayer(path1.LayerID()) ||
         shapeList->IsIndependentLayer(path2.LayerID())))
        return {};

    TRecordFiler filer(path1.ID(), path2.ID());
    TMatchedEnds matched;
    if (role1 != TRole::Ellipse && role2 != TRole::Ellipse)
        matched = fileJoins(path1, path2, filer);

    if (path1.IsDimensionLine() || path2.IsDimensionLine())
        return filer.take();
    if (!force && !boxesWithin(path1.boundary(), path2.boundary(), kBoxSlack))
        return filer.take();

    // Gathering path2's pieces and looking for ends on either outline walk each outline once.
    const TPathSegments& outline1 = path1.pathSegments();
    const TPathSegments& outline2 = path2.pathSegments();
    TSearchBudget unlimited = TSearchBudget::unlimited();
    TSearchBudget& shared = budget ? *budget : unlimited;
    if (!shared.spend(outline1.drawnPoints.size() + outline2.drawnPoints.size() +
                      outline2.segments.size()))
        return filer.take();

    for (const TIntersection& r : findCrossings(path1, role1, path2, role2, force, shared))
        filer.file(r.Point, r.IsCrossing);

    if (role1 != TRole::Ellipse) {
        if (!matched.start1 && touchesOutline(outline2, path1.StartPt()))
            filer.file(path1.StartPt(), false);
        if (!matched.end1 && touchesOutline(outline2, path1.EndPt()))
            filer.file(path1.EndPt(), false);
    }
    if (role2 != TRole::Ellipse) {
        if (!matched.start2 && touchesOutline(outline1, path2.StartPt()))
            filer.file(path2.StartPt(), false);
        if (!matched.end2 && touchesOutline(outline1, path2.EndPt()))
            filer.file(path2.EndPt(), false);
    }
    return filer.take();
}
