/*
 * Each result is a start point plus a unit direction times a length; the rules differ only in
 * which handle gives the direction and which the length.
 */
#include "editor/controlpoints/JointHandles.h"

#include "model/geometry/Geometry.h"

namespace {

TPointF along(const TPointF& from, const TPointF& unit, float length)
{
    return {float(double(from.x) + double(unit.x) * length),
            float(double(from.y) + double(unit.y) * length)};
}

bool isZero(const TPointF& v)
{
    return v.x == 0 && v.y == 0;
}

} // namespace

std::optional<TPointF> jointHandleFor(TJointRule rule, const TPointF& edited, const TPointF& joint,
                                      const TPointF& jointEnd, const TPointF& opposite)
{
    // With edited (13, 14), joint (10, 10) and opposite (10, 0), the direction is (-0.6, -0.8) and
    // the lengths are 5 and 10. Flat gives (4, 2), same length (10, 5), symmetric (7, 6).
    const TPointF throughJoint = calcUnitVector(edited, joint);
    switch (rule) {
    case TJointRule::Flat:
        if (isZero(throughJoint))
            return std::nullopt;
        return along(jointEnd, throughJoint, distanceOf(jointEnd, opposite));
    case TJointRule::SameLength: {
        const TPointF ownDirection = calcUnitVector(jointEnd, opposite);
        if (isZero(ownDirection))
            return std::nullopt;
        return along(jointEnd, ownDirection, distanceOf(joint, edited));
    }
    case TJointRule::Symmetric:
        // Needs no direction test: an edited handle on the joint has length 0, so the result is
        // the joint itself.
        return along(jointEnd, throughJoint, distanceOf(joint, edited));
    }
    return std::nullopt;
}

TPointF mirroredThrough(const TPointF& centre, const TPointF& p)
{
    return along(centre, calcUnitVector(p, centre), distanceOf(p, centre));
}
