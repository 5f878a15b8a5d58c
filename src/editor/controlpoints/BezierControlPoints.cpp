/*
 * Finds, drags and aligns the control points of Bezier curves. A TBezierEditingInfo names a curve
 * by ID and says which end is meant, and curveOf turns it back into a shape each time, so a handle
 * whose curve is gone gives null instead of a stale pointer. Changes go through a TDocumentEdit:
 * finishDrag puts the dragged point and its mirrored partner into one edit, while applyJointRule
 * moves only the partner.
 */
#include "editor/controlpoints/BezierControlPoints.h"

#include "editor/Editor.h"
#include "editor/controlpoints/JointHandles.h"
#include "editor/document/Document.h"
#include "editor/document/DocumentEdit.h"
#include "editor/view/ViewTransform.h"
#include "model/geometry/Geometry.h"
#include "model/shape/KV_Path.h"

namespace {

// Left squared to spare the root; callers compare it with a squared radius.
float squaredDistance(const TPointF& a, const TPointF& b)
{
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return dx * dx + dy * dy;
}

} // namespace

// The first control point belongs to the start of the curve, the second to its end.
TPointF TBezierControlPoints::jointOf(const TKV_Path& curve, bool isCP1)
{
    return isCP1 ? curve.StartPt() : curve.EndPt();
}

TPointF TBezierControlPoints::controlPointOf(const TKV_Path& curve, bool isCP1)
{
    return isCP1 ? curve.BezierCp1() : curve.BezierCp2();
}

const TKV_Path* TBezierControlPoints::curveOf(const TBezierEditingInfo& info) const
{
    if (!info.found() || !FEditor.IsCreated())
        return nullptr;
    const TKV_Path* shape = FEditor.Document().findShapeByID(info.PathID);
    return shape && shape->is(TShapeKind::Bezier) ? shape : nullptr;
}

// Only selected curves outside groups (GroupID 0) can be picked. The distance is measured on
// screen, so the pick radius stays the same at every zoom. The first match in list order wins, and
// the start handle wins over the end handle of the same curve.
TBezierEditingInfo TBezierControlPoints::findBezierControlPointAt(float x, float y) const
{
    const TPointF mouse(x, y);
    const float limit = kPickRadiusPx * kPickRadiusPx;
    const TViewTransform& view = FEditor.View();
    for (const auto& shape : FEditor.Document().PathList().shapes()) {
        if (!shape->is(TShapeKind::Bezier) || !shape->Selected() || shape->GroupID() != 0)
            continue;
        for (const bool isCP1 : {true, false}) {
            if (squaredDistance(view.realToScreen(controlPointOf(*shape, isCP1)), mouse) <= limit)
                return {true, shape->ID(), isCP1};
        }
    }
    return {};
}

// Looks for another curve with an end at the same joint, equal to a hundredth. A single neighbour
// is taken even when it is not selected; among several the first selected one is taken, and if
// none is selected the result is empty.
TBezierEditingInfo TBezierControlPoints::findJointBezier(const TBezierEditingInfo& info) const
{
    const TKV_Path* edited = curveOf(info);
    if (!edited)
        return {};
    const TPointF joint = jointOf(*edited, info.IsCP1);
    std::vector<const TKV_Path*> candidates;
    for (const TKV_Path* shape : FEditor.Document().PathList().shapes()) {
        if (shape != edited && shape->is(TShapeKind::Bezier) &&
            (isSamePoint(shape->StartPt(), joint, kSameToHundredth) ||
             isSamePoint(shape->EndPt(), joint, kSameToHundredth)))
            candidates.push_back(shape);
    }
    // With several curves at the joint only a selected one is meant.
    for (const TKV_Path* candidate : candidates) {
        if (candidates.size() != 1 && !candidate->Selected())
            continue;
        // The neighbour's handle is the one at the shared joint: if its start lies there it is the
        // first control point, otherwise the second.
        return {false, candidate->ID(), isSamePoint(candidate->StartPt(), joint, kSameToHundredth)};
    }
    return {};
}

bool TBezierControlPoints::moveBezierControlPoint(TDocumentEdit& edit,
                                                  const TBezierEditingInfo& info,
                                                  const TPointF& point)
{
    const TKV_Path* curve = curveOf(info);
    // Checked before edit.change, so a point that is already in place adds no change to the edit.
    if (!curve || controlPointOf(*curve, info.IsCP1) == point)
        return false;
    TKV_Path* changed = edit.change(info.PathID);
    const TPointF cp1 = info.IsCP1 ? point : changed->BezierCp1();
    const TPointF cp2 = info.IsCP1 ? changed->BezierCp2() : point;
    // Both end points are passed on unchanged, so moving a handle never shifts the joint that
    // findJointBezier searches by.
    changed->drawBezierPath(changed->StartPt(), cp1, cp2, changed->EndPt());
    return true;
}

bool TBezierControlPoints::finishDrag(const TBezierEditingInfo& info, const TPointF& point,
                                      bool mirrorJoint)
{
    const TKV_Path* curve = curveOf(info);
    if (!curve)
        return false;
    // Copied by value before the edit, as the curve may be changed below.
    const TPointF joint = jointOf(*curve, info.IsCP1);
    TDocumentEdit edit(FEditor.Document());
    bool changed = moveBezierControlPoint(edit, info, point);
    if (mirrorJoint) {
        const TBezierEditingInfo jointCurve = findJointBezier(info);
        // The move stands left of the || on purpose: with `changed` first, a successful drag would
        // short-circuit it and the partner would stay where it was.
        changed = (jointCurve.found() &&
                   moveBezierControlPoint(edit, jointCurve, mirroredThrough(joint, point))) ||
                  changed;
    }
    edit.commit();
    return changed;
}

// The edited curve only supplies the reference handle and joint. Returns false when there is no
// neighbour, the rule yields no handle, or the handle is already there.
bool TBezierControlPoints::applyJointRule(const TBezierEditingInfo& edited, TJointRule rule)
{
    const TKV_Path* curve = curveOf(edited);
    const TBezierEditingInfo jointInfo = findJointBezier(edited);
    const TKV_Path* jointCurve = curveOf(jointInfo);
    if (!curve || !jointCurve)
        return false;
    const std::optional<TPointF> handle = jointHandleFor(
        rule, controlPointOf(*curve, edited.IsCP1), jointOf(*curve, edited.IsCP1),
        jointOf(*jointCurve, jointInfo.IsCP1), controlPointOf(*jointCurve, jointInfo.IsCP1));
    if (!handle)
        return false;
    TDocumentEdit edit(FEditor.Document());
    const bool changed = moveBezierControlPoint(edit, jointInfo, *handle);
    edit.commit();
    return changed;
}

// Flips each selected curve on its own, so in a mixed selection the shown supports go off and the
// hidden ones come on.
bool TBezierControlPoints::toggleOffsetSupport()
{
    TDocumentEdit edit(FEditor.Document());
    for (const auto& shape : FEditor.Document().PathList().shapes()) {
        if (shape->Selected() && shape->is(TShapeKind::Bezier)) {
            TKV_Path* curve = edit.restyle(shape->ID());
            curve->setShowBezierOffsetSupport(!curve->ShowBezierOffsetSupport());
        }
    }
    return edit.commit();
}
