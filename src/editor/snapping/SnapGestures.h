#pragma once

#include "platform/PointF.h"

#include <optional>
#include <vector>

// What the gestures and tools under way tell snapping. Each sets its field when it starts and
// clears it when it ends; snapping only reads them.
struct TSnapGestures {
    // Selected shapes are being dragged: the grid is reached within a third of the snap radius,
    // and the grip points of selected shapes are not offered.
    bool ShapeDragging = false;
    // Shape ends are being dragged: the grid is offered with the select tool pressed too, and the
    // grip points of selected shapes are not offered.
    bool EdgeDragging = false;
    // A Bezier control point is being dragged: the grid is offered with the select tool pressed.
    bool ControlPointDragging = false;
    // The mandala centre is being placed: the grid is offered with the select tool pressed.
    bool MandalaCenterMoving = false;
    // The pressed tool's construction has clicked points: snap targets near the cursor are
    // highlighted.
    bool HasClickedPoints = false;
    // The rotation centre, set by hand or by the grip point that leads a shape drag; the snap
    // targets near it are highlighted.
    std::optional<TPointF> RotationCenter;
    // Mandala mode is on: its centre is offered where the grid would be (not while it is being
    // placed), and the points of its guide circles after every other target.
    std::optional<TPointF> MandalaCenter;
    std::vector<TPointF> MandalaGuidePoints;
};
