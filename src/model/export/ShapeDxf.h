#pragma once

#include "model/export/DxfGroup.h"

#include <QString>

class TKV_Path;

// Appends the shape's DXF entities to `dxf`, on layer `LayerName`, values with three decimals:
//   LINE one LINE; ELLIPSE with equal width and height one CIRCLE; DOT, and a stitching hole when
//   ConvertHolesToDots, one CIRCLE of radius DotSize; BEZIER, ARC, OTHER, TEXT, a hole drawn as
//   it is and an ellipse one LINE per straight piece of the outline flattened for measuring,
//   closed figures with their closing piece, pieces of length zero left out.
// With FlipYAxis every y is negated (DXF's y axis points up); x is never changed.
// False, with nothing appended, when the shape gives no entity (any other type tag, an empty
// outline) or has a number that is not finite (logged).
bool addToDXF(const TKV_Path& shape, TDxfGroups& dxf, bool ConvertHolesToDots, float DotSize,
              const QString& LayerName, bool FlipYAxis);
