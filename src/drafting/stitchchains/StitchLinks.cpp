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
    // Read through the const drawing and take a shape for changing only where a link is wrong,
    // so that the holes that stay as they are keep their recorded copies.
    const TShapeList& reading = drawing;
    for (int i = 0; i < reading.Count(); ++i) {
        const TKV_Path* hole = reading.at(i);
        if (!hole->is(TShapeKind::Hole) || hole->PrevStitchID() < 0)
            continue;
        const TKV_Path* previous = findStitchingHole(reading, hole->PrevStitchID());
        if (!previous)
            drawing.at(i)->setPrevStitchID(-1);
        else if (previous->NextStitchID() != hole->ID())
            findStitchingHole(drawing, hole->PrevStitchID())->setNextStitchID(hole->ID());
    }
}
