/*
 * Sets the angle between two selected lines that meet at an end by turning one of them about the
 * corner. The selection is checked first, then the corner and the present angle are found, and
 * after the dialog the moving line is redrawn from the corner at its old length. The helpers look
 * at each line from the corner outwards, so it makes no difference in which direction a line was
 * drawn.
 */
#include "drafting/dialogs/LineAngleCommand.h"

#include "drafting/dialogs/ShapeSizeDialog.h"
#include "editor/Editor.h"
#include "editor/EditorHost.h"
#include "editor/document/Document.h"
#include "editor/document/DocumentEdit.h"
#include "editor/document/IntersectionQueries.h"
#include "editor/selection/Selection.h"
#include "model/geometry/Geometry.h"
#include "model/shape/KV_Path.h"
#include "platform/NumberText.h"

namespace {

// Compares all four pairings of ends, as either line may have been drawn towards the corner or
// away from it.
bool sharesAnEnd(const TKV_Path& a, const TKV_Path& b)
{
    for (const TPointF& p : {a.StartPt(), a.EndPt()})
        for (const TPointF& q : {b.StartPt(), b.EndPt()})
            if (isSamePoint(p, q, kSameToHundredth))
                return true;
    return false;
}

// Which end of the line is the corner: the one nearer to it.
bool cornerIsStart(const TKV_Path& line, const TPointF& corner)
{
    return distanceOf(line.StartPt(), corner) <= distanceOf(line.EndPt(), corner);
}

TPointF farEnd(const TKV_Path& line, const TPointF& corner)
{
    return cornerIsStart(line, corner) ? line.EndPt() : line.StartPt();
}

// Points away from the corner: with the corner at (0, 0), a line drawn from (10, 0) to (0, 0)
// still gives (1, 0).
TPointF directionFromCorner(const TKV_Path& line, const TPointF& corner)
{
    return cornerIsStart(line, corner) ? calcUnitVector(line.StartPt(), line.EndPt())
                                       : calcUnitVector(line.EndPt(), line.StartPt());
}

int countConnectionsAtFarEnd(TEditor& editor, const TKV_Path& line, const TPointF& corner)
{
    return int(
        getIntersectionsAtPoint(editor.Document().Intersections(), farEnd(line, corner)).size());
}

// The side of the reference on which the moving line lies: +1 when turning the reference's
// direction by +angle lands nearer the moving line's far end than turning it by -angle.
int rotationSignAtCorner(const TPointF& corner, const TPointF& direction, const TKV_Path& moving,
                         float angle, float length)
{
    // Both turns are tried, so the result does not depend on which way rotateUnitVector counts as
    // positive. With the corner at (0, 0), direction (1, 0), length 10 and angle 90, one candidate
    // falls on a far end at (0, 10) and the other lies 20 away.
    const TPointF far = farEnd(moving, corner);
    const TPointF plus = corner + rotateUnitVector(direction, angle) * length;
    const TPointF minus = corner + rotateUnitVector(direction, -angle) * length;
    return distanceOf(plus, far) <= distanceOf(minus, far) ? 1 : -1;
}

} // namespace

bool getTwoCornerLines(TEditor& editor, const TKV_Path*& first, const TKV_Path*& second)
{
    first = second = nullptr;
    const std::vector<const TKV_Path*> shapes = editor.Selection().getSelectedShapes(true, true);
    if (shapes.size() != 2 || !shapes[0]->is(TShapeKind::Line) ||
        !shapes[1]->is(TShapeKind::Line) || shapes[0] == shapes[1])
        return false;
    // Sharing an end is not enough: two lines in one straight run touch as well, but have no
    // single crossing to turn about.
    TPointF crossing;
    if (!sharesAnEnd(*shapes[0], *shapes[1]) ||
        !getCrossPoint(shapes[0]->StartPt(), shapes[0]->EndPt(), shapes[1]->StartPt(),
                       shapes[1]->EndPt(), crossing))
        return false;
    first = shapes[0];
    second = shapes[1];
    return true;
}

void actEditLineAngleExecute(TEditor& editor)
{
    const TKV_Path* l1 = nullptr;
    const TKV_Path* l2 = nullptr;
    if (!getTwoCornerLines(editor, l1, l2)) {
        editor.Host().messageDlg(
            editor.translate(
                QStringLiteral("specifyAngleNeedsTwoLines"),
                QStringLiteral("To specify angle, please select two lines jointed at an end.")),
            TMsgDlgType::Error, TMsgDlgBtn::OK);
        return;
    }
    // The corner is the calculated crossing, which can differ slightly from the drawn ends because
    // these need only agree to the tolerance.
    TPointF corner;
    if (!getCrossPoint(l1->StartPt(), l1->EndPt(), l2->StartPt(), l2->EndPt(), corner))
        return;
    auto* dialog = editor.Dialogs().find<IShapeSizeDialog>();
    if (!dialog)
        return;
    const TPointF d1 = directionFromCorner(*l1, corner);
    const TPointF d2 = directionFromCorner(*l2, corner);
    const float shown = calcAngleBetween(d1, d2);
    TShapeSizeValues values;
    values.page = TShapeSizePage::LineAngle;
    values.nbLineAngle = shown;
    if (!dialog->execute(values))
        return;
    // The box shows the angle rounded: OK on the shown value is no change.
    const int decimals = shapesize::kLineAngle.decimals;
    // With three decimals, 44.99996 and an entered 45 both read 45.000, so the line is not turned
    // by the rounding difference.
    if (numbertext::fixed(values.nbLineAngle, decimals) == numbertext::fixed(shown, decimals))
        return;

    const int k1 = countConnectionsAtFarEnd(editor, *l1, corner);
    const int k2 = countConnectionsAtFarEnd(editor, *l2, corner);
    const bool secondMoves = k2 < k1 || (k1 == k2 && l1->ID() < l2->ID());
    const TKV_Path& moving = secondMoves ? *l2 : *l1;
    const TPointF base = secondMoves ? d1 : d2;
    const float length = distanceOf(moving.StartPt(), moving.EndPt());
    // The side is found with the old angle, since that is where the far end lies now. The new
    // angle is then laid off on the same side, or on the opposite one when the entry is negative.
    const int sign = rotationSignAtCorner(corner, base, moving, shown, length);
    const TPointF direction = rotateUnitVector(base, float(sign * values.nbLineAngle));

    TDocumentEdit edit(editor.Document());
    if (TKV_Path* line = edit.change(moving.ID()))
        line->drawLinePath(corner, corner + direction * length);
    edit.commit();
}
