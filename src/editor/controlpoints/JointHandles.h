#pragma once

#include "editor/controlpoints/BezierEditing.h"
#include "platform/PointF.h"

#include <optional>

// The joint curve's new control point under a rule. `edited` is the edited curve's control
// point, `joint` the shared end, `jointEnd` the joint curve's end at the joint (the same point)
// and `opposite` its control point there. Nothing when the rule takes a direction from a handle
// of zero length (flat with the edited handle on the joint, same length with the joint curve's
// handle on it).
std::optional<TPointF> jointHandleFor(TJointRule rule, const TPointF& edited, const TPointF& joint,
                                      const TPointF& jointEnd, const TPointF& opposite);

// `p` mirrored through `centre`: centre + unit(p -> centre) x |p - centre|.
TPointF mirroredThrough(const TPointF& centre, const TPointF& p);
