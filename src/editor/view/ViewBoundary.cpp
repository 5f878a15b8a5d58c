/*
 * Measures the box around shapes by feeding their points to one accumulator, which widens a single
 * rectangle. The group lookup collects a group's shapes, measures them the same way and keeps the
 * result by group id.
 */
#include "editor/view/ViewBoundary.h"

#include "model/drawing/ShapeList.h"
#include "model/shape/KV_Path.h"

namespace {

// Grows a box point by point; the first point starts it.
class TBoundaryAccumulator {
  public:
    void addShape(const TKV_Path& shape)
    {
        for (const TPointF& p : shape.getControlPoints(false, false))
            addPoint(p);
        if (shape.is(TShapeKind::Line))
            return;
        for (const TPathPoint& e : shape.Data().elements())
            if (e.Kind == TPathPointKind::LineTo || e.Kind == TPathPointKind::CurveTo)
                addPoint(e.Point);
    }

    TRectF result() const { return FHasPoint ? FBox : TRectF(); }

  private:
    void addPoint(const TPointF& p)
    {
        // A default box holds (0, 0), so widening it would drag the origin in: points (50, 50) and
        // (60, 60) must give 50 to 60, not 0 to 60.
        if (!FHasPoint) {
            FBox = TRectF(p, p);
            FHasPoint = true;
            return;
        }
        FBox = FBox.united(p);
    }

    TRectF FBox;
    bool FHasPoint = false;
};

} // namespace

TRectF getBoundaryOfShapes(const std::vector<const TKV_Path*>& shapes)
{
    TBoundaryAccumulator box;
    // Null pointers are skipped; a list of nothing else gives the default box.
    for (const TKV_Path* shape : shapes)
        if (shape)
            box.addShape(*shape);
    return box.result();
}

TRectF getBoundaryOfShapes(const std::vector<TKV_Path*>& shapes)
{
    return getBoundaryOfShapes(std::vector<const TKV_Path*>(shapes.begin(), shapes.end()));
}

TRectF getBoundaryOfShapes(const TShapeList& drawing)
{
    TBoundaryAccumulator box;
    for (const auto& shape : drawing.shapes())
        box.addShape(*shape);
    return box.result();
}

TRectF TGroupBoundaryCache::getGroupBoundary(const TShapeList& drawing, int groupId)
{
    const auto found = FBoundaries.find(groupId);
    if (found != FBoundaries.end())
        return found->second;
    std::vector<const TKV_Path*> members;
    for (const TKV_Path* shape : drawing.shapes())
        if (shape->GroupID() == groupId)
            members.push_back(shape);
    const TRectF box = getBoundaryOfShapes(members);
    // The key is the group id alone, so one cache fits one drawing. A group without shapes is kept
    // too, as the default box, and shapes joining it later don't count until remove() is called.
    FBoundaries.emplace(groupId, box);
    return box;
}
