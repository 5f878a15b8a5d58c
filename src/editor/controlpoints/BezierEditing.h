#pragma once

// A control point of a BEZIER shape: the one under a press, the one being dragged, or the one
// the joint commands act on. The curve is named by id and looked up when used.
struct TBezierEditingInfo {
    // The control point is being dragged: set only while the left button holds it.
    bool IsBezierEditing = false;
    // The curve's id; -1 for none.
    int PathID = -1;
    // The first control point (next to the start) is meant; false: the second (next to the end).
    bool IsCP1 = false;

    bool found() const { return PathID >= 0; }
};

// How a joint command sets the joint curve's handle from the edited one.
enum class TJointRule {
    Flat,       // along the edited handle's line through the joint, keeping its own length
    SameLength, // keeping its own direction, taking the edited handle's length
    Symmetric   // the edited handle mirrored through the joint
};
