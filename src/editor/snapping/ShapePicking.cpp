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
#include <limits>

namespace {

// Pick settings in pixels; the pick radius is the diagonal of a square of this side.
constexpr float kPlainPick = 4;
constexpr float kMovePick = 7;
constexpr float kClickPick = 10;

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

} // namespace

std::vector<int> TSnapping::pickShapesAt(const TShapeList& list, bool use7px, const TPointF& pt,
                                         bool tenPx, bool includeOther, bool allLayers,
                                         std::vector<TPickMark>& marks) const
{
    const TViewTransform& view = FEditor.View();
    const float c = use7px ? kMovePick : tenPx ? kClickPick : kPlainPick;
    const double r =
        pickDistance(view.screenXYToReal(0, 0, false), view.screenXYToReal(c, c, false));

    // A little more than r, so that rounding of the rectangle loses no shape.
    const float margin = float(std::max(r, 0.011) * 1.001 + 1e-4);
    std::vector<int> candidates;
    candidatesNear(list, TRectF(pt.x, pt.y, pt.x, pt.y).inflated(margin, margin), candidates);

    std::vector<int> hits;
    int nearest = -1;
    double nearestDistance = 0;
    const auto isNearer = [&](double d) { return nearest < 0 || d < nearestDistance; };
    // Topmost first.
    for (auto it = candidates.rbegin(); it != candidates.rend(); ++it) {
        const int index = *it;
        const TKV_Path* shape = list.at(index);
        const TOutlineHit outline = outlineHit(*shape, pt, r);
        if (outline.hit) {
            if (isHiddenFromPicking(*shape, allLayers))
                continue;
            hits.push_back(index);
            if (isNearer(outline.distance)) {
                nearest = index;
                nearestDistance = outline.distance;
                marks.push_back({index, outline.pathIndex});
            }
            continue;
        }
        switch (shape->Kind()) {
        case TShapeKind::Dot:
        case TShapeKind::Hole: {
            const double d = pickDistance(pt, shape->storedCenter());
            if (d < r && !isHiddenFromPicking(*shape, allLayers)) {
                hits.push_back(index);
                if (isNearer(d)) {
                    nearest = index;
                    nearestDistance = d;
                }
            }
            break;
        }
        case TShapeKind::Ellipse:
            if (isSamePoint(shape->storedCenter(), pt, kSameToHundredth) &&
                !isHiddenFromPicking(*shape, allLayers))
                hits.push_back(index);
            break;
        case TShapeKind::Other:
            if (!includeOther)
                break;
            [[fallthrough]];
        case TShapeKind::Text:
            if (shape->isAPointInsideShape(pt) && !isHiddenFromPicking(*shape, allLayers))
                hits.push_back(index);
            break;
        case TShapeKind::Line:
        case TShapeKind::Arc:
        case TShapeKind::Bezier:
        case TShapeKind::Unknown:
            break;
        }
    }

    // A click with several shapes under it keeps the nearest, and those that end at the point
    // the click snaps to.
    if (tenPx && hits.size() >= 2) {
        const TPointF z = view.screenToReal(view.realToScreen(pt), true);
        for (int k = int(hits.size()) - 1; k >= 0 && hits.size() > 1; --k) {
            const int index = hits[size_t(k)];
            const TKV_Path* hit = list.at(index);
            if (index != nearest && !isSamePoint(z, hit->StartPt(), kSameToHundredth) &&
                !isSamePoint(z, hit->EndPt(), kSameToHundredth))
                hits.erase(hits.begin() + k);
        }
    }
    return hits;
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
