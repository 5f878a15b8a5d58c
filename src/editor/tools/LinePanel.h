#pragma once

#include "editor/snapping/Snapping.h"
#include "platform/PointF.h"

#include <vector>

class TShapeList;
struct TDrawingToolControls;

// How the line tool's panel turns the moving point into the end of a line from p0.
struct TLineDirection {
    // Unit vector of the new line.
    TPointF Direction;
    // Unit vector of the drawn line the angle is measured from; (0, 0) without one.
    TPointF Reference;
    // The angle was taken relative to a drawn line; Angle is then signed (degrees, clockwise on
    // screen from Reference to Direction).
    bool IsRelative = false;
    float Angle = 0;
};

struct TLinePanelEnd : TLineDirection {
    TPointF End;
};

// The direction of a new line from p0 towards p1. Asked for a relative angle, it looks among
// `edgesAtP0` (the shape ends and intersections at p0, as TSnapping::findNearestEdgesAt finds
// them) for those of LINE shapes: a line ending at p0 gives its direction away from p0; an
// intersection gives, of the directions from p0 to the ends of its lines, the one nearest p1's.
// Each reference turned by +angle and by -angle gives a candidate, and the candidate pointing
// nearest p1 wins (the first on ties, +angle before -angle). Without such an entry, or not asked,
// the direction is the plain one from p0 to p1 and the result is not relative.
TLineDirection calcRelativeLineDirection(const TPointF& p0, const TPointF& p1, bool isRelative,
                                         float angle,
                                         const std::vector<TEdgeDraggingInfo>& edgesAtP0,
                                         const TShapeList& drawing);

// Whether the panel asks for an angle relative to a drawn line ("Relative:" with an angle
// other than 0): only then are the edges at the first point needed.
bool asksRelativeAngle(const TDrawingToolControls& panel);

// The end of a line from p0 towards p1 with the panel applied: the relative angle (as above) and
// the fixed length of "Length:" (else the distance to p1). With neither, the end is p1 itself.
TLinePanelEnd applyLinePanel(const TPointF& p0, const TPointF& p1,
                             const TDrawingToolControls& panel,
                             const std::vector<TEdgeDraggingInfo>& edgesAtP0,
                             const TShapeList& drawing);
