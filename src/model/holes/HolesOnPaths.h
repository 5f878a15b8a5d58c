#pragma once

#include "platform/AlphaColor.h"
#include "platform/PointF.h"

#include <functional>
#include <vector>

class TEditor;
class TKV_Path;
class TShapeList;

// Which stitching holes lie on which lines. A hole lies on a line, Bezier curve or arc whose end
// it sits on (to the hundredth of a millimetre), or on any shape one of whose flattened pieces
// passes within 0.1 mm of its centre with the centre beside the piece, not beyond its ends.

// Every stitching hole of the drawing, in drawing order.
std::vector<const TKV_Path*> getAllStitchingHoles(const TShapeList& drawing);

// Every selected stitching hole of the drawing, in drawing order.
std::vector<const TKV_Path*> getSelectedStitchingHoles(const TShapeList& drawing);

// Told of the shape a hole lies on, to mark it with Temp_HasStichingHole (the shapes are the
// caller's to change: the document's through its edit's marks).
using TCarrierMark = std::function<void(const TKV_Path& carrier)>;

// Whether the hole lies on one of the shapes; the shape it lies on (an end match at once, else
// the nearest piece over all shapes, the earlier shape on a tie) is handed to `markCarrier`.
bool isHoleOnShapes(const std::vector<const TKV_Path*>& shapes, const TKV_Path& hole,
                    const TCarrierMark& markCarrier);

// The holes on visible layers that lie on one of the shapes, in drawing order; the shapes that
// carry them are handed to `markCarrier`. A hole is tested only against the shapes whose box it
// lies in.
std::vector<const TKV_Path*> getHolesOnPaths(const TShapeList& drawing,
                                             const std::vector<const TKV_Path*>& shapes,
                                             const TCarrierMark& markCarrier);

// The first thread colour of a hole among the shapes (-1, all bits set, when none has one) and
// the number of holes up to and including that hole (all of them when none has one).
TAlphaColor firstThreadColor(const std::vector<const TKV_Path*>& shapes, int& count);

// The hole whose centre is nearest to pt, the earliest on a tie; null for an empty list.
const TKV_Path* nearestHoleByStart(const TPointF& pt, const std::vector<const TKV_Path*>& holes);
