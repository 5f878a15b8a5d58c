/*
 * Changes the measures of the selected lines, ellipses or arcs to numbers typed in a dialog. The
 * first selected shape decides which page is shown and which kind is edited; its measures fill the
 * boxes. After OK the loop passes each shape of that kind to its setter and deselects the rest.
 * The setters share one edit, so all changes are committed together, and they leave a shape alone
 * when its geometry gives no direction to work from.
 */
#include "drafting/dialogs/ShapeSizeCommand.h"

#include "drafting/dialogs/ShapeSizeDialog.h"
#include "editor/Editor.h"
#include "editor/document/Document.h"
#include "editor/document/DocumentEdit.h"
#include "editor/document/IntersectionQueries.h"
#include "editor/selection/Selection.h"
#include "model/geometry/Geometry.h"
#include "model/shape/KV_Path.h"
#include "platform/NumberText.h"

#include <cmath>

namespace {

// Differences up to this much leave an ellipse or an arc as it is.
constexpr double kSizeTolerance = 0.001;

// The value the user confirmed: the shape's own exact value when the box still shows it, so
// that an unedited box changes nothing through the rounding of its text.
double confirmed(double entered, double initial, const TNumberBoxFormat& format)
{
    // With two decimals, a length of 10.004 shows as 10.00: confirming 10.00 gives back 10.004,
    // while 10.01 is taken as entered.
    return numbertext::fixed(entered, format.decimals) ==
                   numbertext::fixed(initial, format.decimals)
               ? initial
               : entered;
}

int intersectionsAt(TEditor& editor, const TPointF& pt)
{
    return int(getIntersectionsAtPoint(editor.Document().Intersections(), pt).size());
}

// Gives the line the length; false when it has no direction.
bool setLineLength(TEditor& editor, TDocumentEdit& edit, const TKV_Path& shape, double length)
{
    const TPointF start = shape.StartPt();
    const TPointF end = shape.EndPt();
    // A line whose ends coincide has no direction to be lengthened along.
    if (start == end)
        return false;
    const TPointF u = calcUnitVector(start, end);
    const float v = float(length);
    // The end with fewer intersections moves, and equal counts keep the start. For a line from (0,
    // 0) to (10, 0) and length 15, the start goes to (-5, 0) or else the end goes to (15, 0).
    const bool startMoves = intersectionsAt(editor, start) < intersectionsAt(editor, end);
    TKV_Path* line = edit.change(shape.ID());
    if (!line)
        return false;
    if (startMoves)
        line->drawLinePath(end - u * v, end);
    else
        line->drawLinePath(start, start + u * v);
    return true;
}

// Width and height both become the diameter about the stored centre, so a 10 by 6 ellipse given 8
// turns into a circle 8 across.
bool setEllipseDiameter(TDocumentEdit& edit, const TKV_Path& shape, double diameter)
{
    if (std::fabs(shape.Width() - diameter) <= kSizeTolerance)
        return false;
    TKV_Path* ellipse = edit.change(shape.ID());
    if (!ellipse)
        return false;
    ellipse->drawEllipsePath(ellipse->storedCenter(), float(diameter), float(diameter));
    return true;
}

bool setArcSweepAndRadius(TDocumentEdit& edit, const TKV_Path& shape, double sweep, double radius)
{
    // No sweep, or a whole turn, is no arc.
    if (sweep == 0 || std::fabs(sweep) >= 360)
        return false;
    // Both measures must already fit for the arc to be left alone; a change in either one redraws
    // it.
    if (std::fabs(sweep - shape.SweepAngle()) <= kSizeTolerance &&
        std::fabs(radius - shape.Width()) <= kSizeTolerance)
        return false;
    const TPointF centre = shape.storedCenter();
    // A start lying on the centre gives no direction in which to lay off the radius.
    if (shape.StartPt() == centre)
        return false;
    TKV_Path* arc = edit.change(shape.ID());
    if (!arc)
        return false;
    const float r = float(radius);
    // The start keeps its bearing from the centre and only its distance changes: with the centre
    // at (0, 0), a start at (5, 0) and radius 8 it moves to (8, 0). The end is then the new start
    // turned by the sweep.
    const TPointF start = centre + calcUnitVector(centre, shape.StartPt()) * r;
    const TPointF end = rotatePoint(start, centre, float(sweep));
    arc->drawArcPath(centre, {r, r}, start, end, float(sweep));
    return true;
}

} // namespace

const TKV_Path* getSelectedSizableShape(TEditor& editor)
{
    const std::vector<const TKV_Path*> shapes = editor.Selection().getSelectedShapes(true, true);
    if (shapes.empty())
        return nullptr;
    // Only the front of the list is judged: if it is of another kind, the result is null even when
    // a line follows.
    const TKV_Path* first = shapes.front();
    const bool sizable =
        first->is(TShapeKind::Line) || first->is(TShapeKind::Ellipse) || first->is(TShapeKind::Arc);
    return sizable ? first : nullptr;
}

void actEditShapeSizeExecute(TEditor& editor)
{
    const TKV_Path* first = getSelectedSizableShape(editor);
    if (!first)
        return;
    auto* dialog = editor.Dialogs().find<IShapeSizeDialog>();
    if (!dialog)
        return;
    // Kind and measures are copied out now because the loop below edits the shapes, this one
    // included, and still compares with the original values.
    const TShapeKind kind = first->Kind();
    const double length0 = double(distanceOf(first->StartPt(), first->EndPt()));
    const double width0 = first->Width();
    const double sweep0 = first->SweepAngle();
    TShapeSizeValues values;
    switch (kind) {
    case TShapeKind::Line:
        values.page = TShapeSizePage::LineLength;
        values.nbLineLength = length0;
        break;
    case TShapeKind::Ellipse:
        values.page = TShapeSizePage::Ellipse;
        values.nbEllipseXlen = width0;
        break;
    // Only arcs get here, since getSelectedSizableShape lets through no kind beyond the three.
    default:
        values.page = TShapeSizePage::Arc;
        values.nbArcAngle = sweep0;
        values.nbArcRadius = width0;
        break;
    }
    if (!dialog->execute(values))
        return;

    // All four values are worked out, but the loop uses only those that belong to the chosen kind.
    const double length = confirmed(values.nbLineLength, length0, shapesize::kLineLength);
    const double diameter = confirmed(values.nbEllipseXlen, width0, shapesize::kEllipseXlen);
    const double sweep = confirmed(values.nbArcAngle, sweep0, shapesize::kArcAngle);
    const double radius = confirmed(values.nbArcRadius, width0, shapesize::kArcRadius);
    TDocumentEdit edit(editor.Document());
    bool deselected = false;
    for (const TKV_Path* shape : editor.Selection().getSelectedShapes(true, true)) {
        if (shape->Kind() != kind) {
            edit.mark(shape->ID())->SetSelected(false);
            deselected = true;
            continue;
        }
        switch (kind) {
        case TShapeKind::Line:
            // The comparison is with the first line's length, so an unedited OK leaves the other
            // selected lines alone too, whatever their lengths. An edited length is given to all
            // of them.
            if (length != length0 && std::isfinite(length) && length > 0)
                setLineLength(editor, edit, *shape, length);
            break;
        case TShapeKind::Ellipse:
            if (std::isfinite(diameter) && diameter > 0)
                setEllipseDiameter(edit, *shape, diameter);
            break;
        default:
            // The radius must be positive, but the sweep may be negative; its limits are checked
            // in setArcSweepAndRadius.
            if (std::isfinite(sweep) && std::isfinite(radius) && radius > 0)
                setArcSweepAndRadius(edit, *shape, sweep, radius);
            break;
        }
    }
    if (deselected)
        editor.repaintCanvas();
    edit.commit();
}
