#include "editor/document/LoadedIntersections.h"

#include "editor/document/IntersectionBookkeeping.h"
#include "model/drawing/ShapeBoxIndex.h"
#include "model/intersections/Intersection.h"

bool calcLoadedIntersections(const TShapeList& drawing, TIntersections& list)
{
    list.Clear();
    TShapeBoxIndex index;
    index.update(drawing);
    // As if appended one after another from the first: shapes that meet nothing (stitching holes,
    // whose ends stay at the origin, among them) ask the broad phase nothing.
    return calcIntersectionsOfAppendedShapes(drawing, list, 0, &index);
}
