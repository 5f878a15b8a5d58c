/*
 * Tells whether a place is taken: the box index proposes shapes around the point, then kind, layer
 * and centre distance decide.
 */
#include "drafting/pricking/StitchingHoleSearch.h"

#include "editor/document/Document.h"
#include "model/drawing/ShapeBoxIndex.h"
#include "model/geometry/Geometry.h"
#include "model/shape/KV_Path.h"
#include "platform/RectF.h"

#include <vector>

const TKV_Path* findStitchingHoleNear(const TDocument& document, int layerId, const TPointF& pt,
                                      float dist)
{
    // Written as a negation so that NaN is refused too.
    if (!(dist > 0))
        return nullptr;
    const TShapeList& drawing = document.PathList();
    std::vector<int> candidates;
    document.shapeIndex().query(TRectF(pt - TPointF(dist, dist), pt + TPointF(dist, dist)),
                                candidates);
    for (const int index : candidates) {
        const TKV_Path* shape = drawing.at(index);
        // The query box has corners beyond the circle: at dist 2, a centre 1.9 off on both axes is
        // 2.69 away.
        if (shape->Kind() == TShapeKind::Hole && shape->LayerID() == layerId &&
            distanceOf(shape->storedCenter(), pt) < dist)
            return shape;
    }
    return nullptr;
}
