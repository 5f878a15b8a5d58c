#pragma once

#include "model/shape/KV_Path.h"
#include "platform/JsonWriter.h"

// What the program does with a shape it has read: measuring, hit testing, finding the nearest
// point, writing it back.
inline void useShape(TKV_Path& shape)
{
    shape.calcTotalLength();
    const TRectF box = shape.getMinMaxRect();
    shape.isOnPath(shape.StartPt());
    shape.isOnPath(TPointF(box.Left, box.Top));
    shape.isInRect(shape.EndPt());
    shape.calcLengthFromAPoint(shape.EndPt(), 1);
    TPointF nearest;
    shape.findNearestBezierT(shape.StartPt(), nearest);
    shape.isAPointInsideShape(shape.GetCenter());
    TJsonWriter writer;
    shape.toJson(writer);
}
