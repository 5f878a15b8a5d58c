/*
 * Finds what a press grabs and picks the point that leads a shape drag. collectDraggableEdges
 * narrows the drawing through the shape index, then tests the ends or handles of the selected
 * candidates in pixels and fills the caller's list. setRotationCenterFromGrip takes the grip
 * nearest the mouse among the selected hits. Both store their point through setRotationCentre, the
 * first only for the centre of a circle.
 */
#include "editor/dragging/Grabbing.h"

#include "editor/Editor.h"
#include "editor/document/Document.h"
#include "editor/mouse/MouseDispatcher.h"
#include "editor/selection/Selection.h"
#include "editor/snapping/Snapping.h"
#include "editor/view/ViewTransform.h"
#include "model/shape/KV_Path.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace {

// Ends of lines, Bezier curves and arcs are grabbed within this many pixels, handles of circles
// and dots within the other.
constexpr double kEndGrabRadius = 10;
constexpr double kHandleGrabRadius = 7;
// Canvas points are converted to the drawing rounded to 0.001 mm.
constexpr double kRoundingSlack = 0.002;

// Distances are measured on the canvas, so the grab range stays the same at any zoom. A point
// exactly at the radius counts as within.
bool within(const TViewTransform& view, const TPointF& pos, const TPointF& real, double radius)
{
    const TPointF p = view.realToScreen(real);
    const double dx = double(p.x) - pos.x;
    const double dy = double(p.y) - pos.y;
    return dx * dx + dy * dy <= radius * radius;
}

// Exactly one of the two flags is set; a shape grabbed at both ends therefore needs two entries.
TEdgeDraggingInfo entryOf(const TKV_Path& shape, bool start)
{
    TEdgeDraggingInfo entry;
    entry.FDraggingStartPt = start;
    entry.FDraggingEndPt = !start;
    entry.FKVPath = shape.ID();
    return entry;
}

// The selection and the snapping gestures each hold the point, and both must change together.
// ManuallySet is left alone, so a centre the user did not set is cleared again when the drag ends.
void setRotationCentre(TEditor& editor, const TPointF& point)
{
    TRotationCentre& centre = editor.Selection().RotationCentre();
    centre.Point = point;
    centre.Specified = true;
    editor.Snapping().Gestures().RotationCenter = point;
}

// The grip points that may lead a drag of the shape, in the order they are tried.
// (The centre of an ellipse or an arc is the stored one.)
std::vector<TPointF> gripCandidates(const TKV_Path& shape)
{
    switch (shape.Kind()) {
    case TShapeKind::Ellipse: {
        std::vector<TPointF> points = shape.getControlPoints(true, false);
        points.push_back(shape.storedCenter());
        return points;
    }
    case TShapeKind::Bezier:
        return shape.getControlPoints(true, false);
    case TShapeKind::Arc:
        return {shape.StartPt(), shape.EndPt(), shape.storedCenter()};
    case TShapeKind::Text: {
        // A text offers the four corners of its box first and then the middles of its sides, but
        // not its centre.
        const TRectF box = shape.boundary();
        const float midX = (box.Left + box.Right) / 2;
        const float midY = (box.Top + box.Bottom) / 2;
        return {{box.Left, box.Top},    {box.Right, box.Bottom}, {box.Right, box.Top},
                {box.Left, box.Bottom}, {midX, box.Top},         {box.Left, midY},
                {midX, box.Bottom},     {box.Right, midY}};
    }
    default:
        return shape.getControlPoints(true, true);
    }
}

} // namespace

bool collectDraggableEdges(TEditor& editor, std::vector<TEdgeDraggingInfo>& edges,
                           bool withCircleHandles, const TPointF& pos, bool& circleHandle)
{
    edges.clear();
    circleHandle = false;
    const TViewTransform& view = editor.View();
    // Every end, centre and box corner within the larger radius lies in this square, and with
    // it the box of its shape: the broad phase names every shape that may be grabbed, in
    // drawing order.
    const TPointF real = view.screenToReal(pos, false);
    // The smaller scale gives the longer reach in the drawing. At scales 4 and 5 the reach is 10 /
    // 4 = 2.5, times 1.001 plus 0.002, which is 2.5045 mm.
    const double reach =
        kEndGrabRadius / std::min(view.Scale().x, view.Scale().y) * 1.001 + kRoundingSlack;
    std::vector<int> near;
    editor.Document().shapeIndex().query(
        TRectF(real.x, real.y, real.x, real.y).inflated(float(reach), float(reach)), near);
    const TShapeList& drawing = editor.PathList();
    // Stays empty until the first dot or hole within range, so the selection is counted at most
    // once per call.
    std::optional<bool> singleSelection;
    for (const int i : near) {
        const TKV_Path& shape = *drawing.at(i);
        if (!shape.Selected())
            continue;
        switch (shape.Kind()) {
        case TShapeKind::Line:
        case TShapeKind::Bezier:
        case TShapeKind::Arc:
            // The two ends are tested separately, so a short shape can add two entries, start
            // before end. Ends of several selected shapes that meet here are all collected and
            // dragged together.
            if (within(view, pos, shape.StartPt(), kEndGrabRadius))
                edges.push_back(entryOf(shape, true));
            if (within(view, pos, shape.EndPt(), kEndGrabRadius))
                edges.push_back(entryOf(shape, false));
            break;
        case TShapeKind::Ellipse: {
            if (!withCircleHandles)
                break;
            const TPointF s = shape.StartPt();
            // d is half the diagonal: centre (10, 10) and end (14, 13) give d = (4, 3) and the
            // corners (14, 13), (6, 7), (14, 7) and (6, 13).
            const TPointF d = shape.EndPt() - s;
            // The centre is tried before the corners and ends the case, so on a tiny ellipse it
            // wins. An ellipse adds at most one entry.
            if (within(view, pos, s, kHandleGrabRadius)) {
                edges.push_back(entryOf(shape, true));
                circleHandle = true;
                setRotationCentre(editor, shape.storedCenter());
                break;
            }
            for (const TPointF& corner :
                 {s + d, s - d, s + TPointF(d.x, -d.y), s + TPointF(-d.x, d.y)}) {
                if (within(view, pos, corner, kHandleGrabRadius)) {
                    edges.push_back(entryOf(shape, false));
                    circleHandle = true;
                    break;
                }
            }
            break;
        }
        case TShapeKind::Dot:
        case TShapeKind::Hole:
            if (!within(view, pos, shape.StartPt(), kHandleGrabRadius))
                break;
            // A dot or hole is grabbed this way only when it is the sole selected shape; in a
            // larger selection it adds no entry.
            if (!singleSelection)
                singleSelection = editor.Selection().countSelectedShapes(false, false) == 1;
            if (*singleSelection)
                edges.push_back(entryOf(shape, true));
            break;
        default:
            break;
        }
    }
    return !edges.empty();
}

void setRotationCenterFromGrip(TEditor& editor, const std::vector<const TKV_Path*>& hits)
{
    const TPointF c = editor.View().screenToReal(editor.Mouse().LastMousePos(), true);
    bool found = false;
    double nearest = std::numeric_limits<double>::infinity();
    TPointF lead;
    for (const TKV_Path* shape : hits) {
        if (!shape->Selected())
            continue;
        for (const TPointF& p : gripCandidates(*shape)) {
            const double d = (p - c).length();
            // The strict comparison keeps the first of several equally near grips, so the order of
            // gripCandidates matters.
            if (d < nearest) {
                nearest = d;
                lead = p;
                found = true;
            }
        }
    }
    // Without a selected hit the centre stays as it was. This happens when a circle's corner
    // handle starts the drag, since the list of hits is then empty.
    if (found)
        setRotationCentre(editor, lead);
}
