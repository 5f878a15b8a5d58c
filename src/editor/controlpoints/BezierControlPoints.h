#pragma once

#include "editor/controlpoints/BezierEditing.h"
#include "platform/PointF.h"

class TDocumentEdit;
class TEditor;
class TKV_Path;

// The control points of Bezier curves on the canvas: which one lies under the mouse, which curve
// shares the end next to it (the joint curve), and the edits that move a control point or set
// the joint curve's handle from it. Every edit goes through one TDocumentEdit, so the changed
// curves get their intersections again and the edit is one undo step.
class TBezierControlPoints {
  public:
    // Pick radius of a control point, in canvas pixels.
    static constexpr float kPickRadiusPx = 7.0f;

    explicit TBezierControlPoints(TEditor& editor) : FEditor(editor) {}

    // The first selected BEZIER of no group, in drawing order, whose first (else second) control
    // point lies within 7 pixels of the canvas point (x, y). Not found: PathID -1.
    TBezierEditingInfo findBezierControlPointAt(float x, float y) const;
    // The other BEZIER whose start or end is the joint of `info` (to the hundredth): the only
    // such curve, else the first selected one. IsCP1 tells which of its control points lies at
    // the joint. Not found: PathID -1.
    TBezierEditingInfo findJointBezier(const TBezierEditingInfo& info) const;
    // The end next to the control point: the start for the first, else the end.
    static TPointF jointOf(const TKV_Path& curve, bool isCP1);
    static TPointF controlPointOf(const TKV_Path& curve, bool isCP1);

    // The release of a drag: the control point goes to `point` (mm); with `mirrorJoint` the joint
    // curve's handle mirrors it through the joint. One undo step; false when nothing changed.
    bool finishDrag(const TBezierEditingInfo& info, const TPointF& point, bool mirrorJoint);
    // Sets the joint curve's handle from the edited one by the rule. False (nothing recorded)
    // without a joint curve or when the handle stays where it is.
    bool applyJointRule(const TBezierEditingInfo& edited, TJointRule rule);
    // Shows or hides the offset ticks of every selected Bezier; one undo step when any changed.
    bool toggleOffsetSupport();

  private:
    // Rebuilds the curve through the edit with its control point moved; false when it is not in
    // the drawing or the point is already there.
    bool moveBezierControlPoint(TDocumentEdit& edit, const TBezierEditingInfo& info,
                                const TPointF& point);
    const TKV_Path* curveOf(const TBezierEditingInfo& info) const;

    TEditor& FEditor;
};
