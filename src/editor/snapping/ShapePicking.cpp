// Which shapes lie under a point.
#include "editor/document/Document.h"
#include "editor/layers/LayerModes.h"
#include "editor/snapping/PickGeometry.h"
#include "editor/snapping/Snapping.h"
#include "editor/view/ViewTransform.h"

#include "editor/Editor.h"
#include "editor/document/DocumentEdit.h"
#include "model/geometry/Geometry.h"

#include <algorithm>
#include <functional>
#include <limits>

namespace {

// Pick settings in pixels; the pick radius is the diagonal of a square of this side.
constexpr float kPlainPick = 4;
constexpr float kMovePick = 7;
constexpr float kClickPick = 10;
// Points the same to the hundredth lie within this of each other on each axis (mm), with room
// for the rounding of large coordinates.
constexpr float kEndReach = 0.03f;
// An ellipse is hit where its centre is the point to the hundredth: within this distance (mm).
constexpr double kEllipseCentreReach = 2 * kEndReach;

// How the outline of one shape meets the pick circle.
struct TOutlineHit {
    bool hit = false;
    // The smallest distance of a hitting segment, and the path index of the first such segment.
    double distance = std::numeric_limits<double>::infinity();
    int pathIndex = 0;
};

// Every line element of the outline is measured as a segment from the element before it.
TOutlineHit outlineHit(const TKV_Path& shape, const TPointF& pt, double r)
{
    TOutlineHit result;
    const std::vector<TPathPoint>& el = shape.Data().elements();
    const double reach = r * (1 + 1e-9);
    for (size_t i = 1; i < el.size(); ++i) {
        if (el[i].Kind != TPathPointKind::LineTo)
            continue;
        const TPointF a = el[i - 1].Point;
        const TPointF b = el[i].Point;
        if (segmentBeyondReach(pt, a, b, reach))
            continue;
        const double d = pickDistanceToSegment(pt, a, b);
        if (d < 0 || !(r > d))
            continue;
        result.hit = true;
        if (d < result.distance) {
            result.distance = d;
            result.pathIndex = int(i);
        }
    }
    return result;
}

// How one shape meets the pick point.
struct TShapeHit {
    bool hit = false;
    // A hit with a distance (an outline, or a dot's or hole's centre) competes for the nearest.
    bool measured = false;
    double distance = 0;
    // The clicked path index of an outline hit; -1 for other hits.
    int pathIndex = -1;
};

// Outline first; without an outline hit, a dot's or hole's centre nearer than r, an ellipse's
// centre at the point, or the point inside a text (or a template path with includeOther).
TShapeHit pickTest(const TKV_Path& shape, const TPointF& pt, double r, bool includeOther)
{
    const TOutlineHit outline = outlineHit(shape, pt, r);
    if (outline.hit)
        return {true, true, outline.distance, outline.pathIndex};
    switch (shape.Kind()) {
    case TShapeKind::Dot:
    case TShapeKind::Hole: {
        const double d = pickDistance(pt, shape.storedCenter());
        if (d < r)
            return {true, true, d, -1};
        break;
    }
    case TShapeKind::Ellipse:
        if (isSamePoint(shape.storedCenter(), pt, kSameToHundredth))
            return {true, false, 0, -1};
        break;
    case TShapeKind::Other:
        if (!includeOther)
            break;
        [[fallthrough]];
    case TShapeKind::Text:
        if (shape.isAPointInsideShape(pt))
            return {true, false, 0, -1};
        break;
    case TShapeKind::Line:
    case TShapeKind::Arc:
    case TShapeKind::Bezier:
    case TShapeKind::Unknown:
        break;
    }
    return {};
}

// A start or end of the shape is the point to the hundredth.
bool endsAtPoint(const TPointF& start, const TPointF& end, const TPointF& z)
{
    return isSamePoint(z, start, kSameToHundredth) || isSamePoint(z, end, kSameToHundredth);
}

} // namespace

std::vector<int> TSnapping::pickShapesAt(const TShapeList& list, bool use7px, const TPointF& pt,
                                         bool tenPx, bool includeOther, bool allLayers,
                                         std::vector<TPickMark>& marks) const
{
    const TViewTransform& view = FEditor.View();
    const float c = use7px ? kMovePick : tenPx ? kClickPick : kPlainPick;
    const double r =
        pickDistance(view.screenXYToReal(0, 0, false), view.screenXYToReal(c, c, false));

    std::vector<int> hits;
    int nearest = -1;
    double nearestDistance = 0;
    const auto isNearer = [&](double d) { return nearest < 0 || d < nearestDistance; };
    const auto consider = [&](int index) {
        const TKV_Path& shape = *list.at(index);
        const TShapeHit hit = pickTest(shape, pt, r, includeOther);
        if (!hit.hit || isHiddenFromPicking(shape, allLayers))
            return;
        hits.push_back(index);
        if (hit.measured && isNearer(hit.distance)) {
            nearest = index;
            nearestDistance = hit.distance;
            if (hit.pathIndex >= 0)
                marks.push_back({index, hit.pathIndex});
        }
    };

    // Topmost first.
    const TShapeBoxIndex* boxes = boxesOf(list);
    if (tenPx && boxes) {
        // A click keeps only the nearest hit and the hits that end at the point the click snaps
        // to, found below. So once a hit is found, only the shapes whose body comes as near as
        // it are looked at: the others cannot become the nearest, nor take a clicked path index
        // (only hits nearer than all before them do).
        const double hitReach = std::max(r * (1 + 1e-9), kEllipseCentreReach);
        const bool visitedAll = boxes->visitTopmostFirst(pt, hitReach, [&](int index, double) {
            consider(index);
            return nearest >= 0 ? std::min(hitReach, nearestDistance * (1 + 1e-9)) : hitReach;
        });
        if (!visitedAll)
            addHitsEndingAt(list, *boxes, clickSnapPoint(pt), pt, r, includeOther, allLayers, hits);
    } else {
        // A little more than r, so that rounding of the rectangle loses no shape.
        const float margin = float(std::max(r, 0.011) * 1.001 + 1e-4);
        std::vector<int>& candidates = FScratch.pickCandidates;
        candidatesNear(list, TRectF(pt.x, pt.y, pt.x, pt.y).inflated(margin, margin), candidates);
        for (auto it = candidates.rbegin(); it != candidates.rend(); ++it)
            consider(*it);
    }

    // A click with several shapes under it keeps the nearest, and those that end at the point
    // the click snaps to.
    if (tenPx && hits.size() >= 2) {
        const TPointF z = clickSnapPoint(pt);
        for (int k = int(hits.size()) - 1; k >= 0 && hits.size() > 1; --k) {
            const int index = hits[size_t(k)];
            const TKV_Path* hit = list.at(index);
            if (index != nearest && !endsAtPoint(hit->StartPt(), hit->EndPt(), z))
                hits.erase(hits.begin() + k);
        }
    }
    return hits;
}

TPointF TSnapping::clickSnapPoint(const TPointF& pt) const
{
    const TViewTransform& view = FEditor.View();
    return view.screenToReal(view.realToScreen(pt), true);
}

void TSnapping::addHitsEndingAt(const TShapeList& list, const TShapeBoxIndex& boxes,
                                const TPointF& z, const TPointF& pt, double r, bool includeOther,
                                bool allLayers, std::vector<int>& hits) const
{
    // Every shape with an end at z has that end within a hundredth of it on both axes.
    std::vector<int>& ending = FScratch.pickEnding;
    boxes.query(TRectF(z.x, z.y, z.x, z.y).inflated(kEndReach, kEndReach), ending);
    const size_t found = hits.size();
    for (const int index : ending) {
        const TKV_Path& shape = *list.at(index);
        if (!endsAtPoint(shape.StartPt(), shape.EndPt(), z) ||
            std::find(hits.begin(), hits.begin() + ptrdiff_t(found), index) !=
                hits.begin() + ptrdiff_t(found))
            continue;
        if (pickTest(shape, pt, r, includeOther).hit && !isHiddenFromPicking(shape, allLayers))
            hits.push_back(index);
    }
    if (hits.size() > found)
        std::sort(hits.begin(), hits.end(), std::greater<int>());
}

std::vector<const TKV_Path*> TSnapping::findShapesAt(const TShapeList& list, bool use7px,
                                                     const TPointF& pt, bool tenPx,
                                                     bool includeOther, bool allLayers) const
{
    std::vector<TPickMark> marks;
    const std::vector<int> indexes =
        pickShapesAt(list, use7px, pt, tenPx, includeOther, allLayers, marks);
    if (FEditor.IsCreated() && &list == &FEditor.Document().PathList()) {
        TDocumentEdit edit(FEditor.Document());
        for (const TPickMark& mark : marks)
            edit.mark(list.at(mark.shapeIndex)->ID())->setClickedPathIndex(mark.pathIndex);
    }
    std::vector<const TKV_Path*> hits;
    hits.reserve(indexes.size());
    for (const int index : indexes)
        hits.push_back(list.at(index));
    return hits;
}

std::vector<TKV_Path*> TSnapping::findShapesAt(TShapeList& list, bool use7px, const TPointF& pt,
                                               bool tenPx, bool includeOther, bool allLayers) const
{
    std::vector<TPickMark> marks;
    const std::vector<int> indexes =
        pickShapesAt(list, use7px, pt, tenPx, includeOther, allLayers, marks);
    for (const TPickMark& mark : marks)
        list.at(mark.shapeIndex)->setClickedPathIndex(mark.pathIndex);
    std::vector<TKV_Path*> hits;
    hits.reserve(indexes.size());
    for (const int index : indexes)
        hits.push_back(list.at(index));
    return hits;
}

std::vector<const TKV_Path*> TSnapping::findShapesAtScreenPos(const TShapeList& list, bool use7px,
                                                              bool tenPx, bool includeOther,
                                                              bool allLayers, float x,
                                                              float y) const
{
    return findShapesAt(list, use7px, FEditor.View().screenXYToReal(x, y, false), tenPx,
                        includeOther, allLayers);
}

std::vector<TKV_Path*> TSnapping::findShapesAtScreenPos(TShapeList& list, bool use7px, bool tenPx,
                                                        bool includeOther, bool allLayers, float x,
                                                        float y) const
{
    return findShapesAt(list, use7px, FEditor.View().screenXYToReal(x, y, false), tenPx,
                        includeOther, allLayers);
}

const TKV_Path* TSnapping::findShapeOnOtherLayerAt(float x, float y) const
{
    const TShapeList& drawing = FEditor.Document().PathList();
    std::vector<const TKV_Path*> hits =
        findShapesAtScreenPos(drawing, false, false, false, true, x, y);
    if (hits.empty())
        hits = findShapesAtScreenPos(drawing, false, false, true, true, x, y);
    const int active = FEditor.Layers().ActiveLayer();
    const auto found = std::find_if(hits.begin(), hits.end(),
                                    [active](const TKV_Path* s) { return s->LayerID() != active; });
    return found == hits.end() ? nullptr : *found;
}

const TKV_Path* TSnapping::findSelectedShapeAt(float x, float y) const
{
    const TShapeList& drawing = FEditor.Document().PathList();
    std::vector<const TKV_Path*> hits =
        findShapesAtScreenPos(drawing, true, false, false, true, x, y);
    if (hits.empty())
        hits = findShapesAtScreenPos(drawing, true, false, true, true, x, y);
    const auto found =
        std::find_if(hits.begin(), hits.end(), [](const TKV_Path* s) { return s->Selected(); });
    return found == hits.end() ? nullptr : *found;
}
