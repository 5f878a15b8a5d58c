#include "drafting/stitchchains/StitchLinks.h"

#include "model/drawing/ShapeList.h"

const TKV_Path* findStitchingHole(const TShapeList& drawing, int id)
{
    const TKV_Path* shape = drawing.findShapeByID(id);
    return shape && shape->is(TShapeKind::Hole) ? shape : nullptr;
}

TKV_Path* findStitchingHole(TShapeList& drawing, int id)
{
    TKV_Path* shape = drawing.findShapeByID(id);
    return shape && shape->is(TShapeKind::Hole) ? shape : nullptr;
}

void relinkNextStitchIDs(TShapeList& drawing)
{
    for (const auto& hole : drawing.shapes()) {
        if (!hole->is(TShapeKind::Hole) || hole->PrevStitchID() < 0)
            continue;
        TKV_Path* previous = findStitchingHole(drawing, hole->PrevStitchID());
        if (!previous)
            hole->setPrevStitchID(-1);
        else if (previous->NextStitchID() != hole->ID())
            previous->setNextStitchID(hole->ID());
    }
}
