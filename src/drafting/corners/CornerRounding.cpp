/*
 * Rounds the corners between selected lines: roundCornersOfSelectedLines picks the pairs and
 * roundSelectedCorner works on one pair at a time. The two communicate through the shapes'
 * Selected flags and clicked points, not through arguments, so a pair has to be marked before the
 * call. Apart from the collinear merge, the geometry is worked out on copies, and applyFillet
 * touches the drawing only once the crossing and the fillet are known. Ids rather than pointers
 * are carried across edits, because a merge or a cut can remove a line.
 */
#include "drafting/corners/CornerRounding.h"

#include "drafting/corners/CollinearMerge.h"
#include "drafting/trim/LineExtension.h"
#include "editor/Editor.h"
#include "editor/EditorHost.h"
#include "editor/document/Document.h"
#include "editor/document/DocumentEdit.h"
#include "editor/layers/LayerModes.h"
#include "editor/selection/Selection.h"
#include "model/corners/Fillet.h"
#include "model/corners/LinePairs.h"
#include "model/geometry/Geometry.h"
#include "model/intersections/IntersectionFinder.h"
#include "model/shape/KV_Path.h"
#include "model/trim/NewPiece.h"

namespace {

// The ids of the first two selected lines of the drawing that belong to no group.
std::vector<int> firstTwoSelectedLines(const TShapeList& drawing)
{
    // The result may hold no id or just one, so the caller checks its size before using both.
    std::vector<int> ids;
    for (const auto& shape : drawing.shapes()) {
        if (shape->Selected() && shape->is(TShapeKind::Line) && shape->GroupID() == 0) {
            ids.push_back(shape->ID());
            if (ids.size() == 2)
                break;
        }
    }
    return ids;
}

void showCantMentori(TEditor& editor)
{
    editor.Host().messageDlg(
        editor.translate(QStringLiteral("CantMentori"),
                         QStringLiteral("Can not perform corner beveling since two lines are not "
                                        "connected or crossed.")),
        TMsgDlgType::Error, TMsgDlgBtn::OK);
}

// Cuts both lines (as their copies now lie, extended when they were apart) at the tangent points
// and adds the arc, in one undo step. A line left without length goes.
void applyFillet(TEditor& editor, const TKV_Path& line1, const TKV_Path& line2,
                 const TPointF& crossing, const TFillet& fillet, double radius)
{
    // The arc follows the fillet's own order: with line2First it runs from tangent2 to tangent1
    // and takes its pen from line2.
    const TKV_Path& first = fillet.line2First ? line2 : line1;
    const TPointF from = fillet.line2First ? fillet.tangent2 : fillet.tangent1;
    const TPointF to = fillet.line2First ? fillet.tangent1 : fillet.tangent2;
    auto arc = newShapeWithPenOf(first);
    const float r = float(radius);
    arc->drawArcPath(fillet.centre, TPointF(r, r), from, to,
                     calcSweepAngle(fillet.centre, from, to, 0, false));

    TDocumentEdit edit(editor.Document());
    // Here each tangent point stays with its own line, whichever order the arc used.
    const std::pair<const TKV_Path*, TPointF> cuts[] = {{&line1, fillet.tangent1},
                                                        {&line2, fillet.tangent2}};
    for (const auto& [copy, tangent] : cuts) {
        TKV_Path* line = edit.change(copy->ID());
        if (!line)
            continue;
        // The document's line first takes the ends of the worked copy, which may have been
        // extended to the crossing; otherwise the cut would be made on the old, shorter line.
        line->drawLinePath(copy->StartPt(), copy->EndPt());
        cutLineAtTangent(*line, tangent, crossing);
        // In a right-angled corner the tangent points lie one radius from the crossing, so a
        // radius of 5 would use up a leg 5 mm long and leave both its ends on one point.
        if (isSamePoint(line->StartPt(), line->EndPt(), kSameToHundredth))
            edit.remove(copy->ID());
    }
    edit.add(std::move(arc), editor.Layers().ActiveLayer());
    edit.commit();
}

void setAllDeselected(TDocumentEdit& marks)
{
    // Goes over the whole drawing, not just the lines in hand, so that firstTwoSelectedLines can
    // find only what is marked afterwards.
    for (const TKV_Path* shape : marks.document().PathList().shapes())
        marks.mark(shape->ID())->SetSelected(false);
}

} // namespace

void roundSelectedCorner(TEditor& editor, double radius)
{
    TDocument& document = editor.Document();
    const std::vector<int> ids = firstTwoSelectedLines(document.PathList());
    if (ids.size() < 2)
        return;
    {
        // The lines' parameters are found again from their ends: no step of the drawing.
        TDocumentEdit marks(document);
        for (const int id : ids)
            marks.amend(id)->calcLineParam();
    }
    {
        TDocumentEdit merge(document);
        const bool merged1 = mergeCollinearPieces(merge, ids[0]);
        const bool merged2 = mergeCollinearPieces(merge, ids[1]);
        // Committed only when something was merged, so lines without collinear pieces add no undo
        // step here.
        if (merged1 || merged2)
            merge.commit();
    }
    // A merge may have taken one of the two into the other.
    const TKV_Path* line1 = document.findShapeByID(ids[0]);
    const TKV_Path* line2 = document.findShapeByID(ids[1]);
    // With one line gone there is no pair left to round; the merged line stays and the selection
    // is cleared.
    if (!line1 || !line2) {
        editor.Selection().deselectAll();
        editor.repaintCanvas();
        return;
    }
    // Worked out on copies: a refused corner leaves the lines as they were.
    std::unique_ptr<TKV_Path> copy1 = line1->createCopy();
    std::unique_ptr<TKV_Path> copy2 = line2->createCopy();
    copy1->calcLineParam();
    copy2->calcLineParam();
    // calcFillet is given only the copies, so the clicked points of the document's lines are set
    // on them explicitly.
    copy1->setClickedPoint(line1->ClickedPoint());
    copy2->setClickedPoint(line2->ClickedPoint());
    if (!copy1->doesItIntersectWith(*copy2))
        extendLinesToCrossing(*copy1, *copy2);
    TPointF crossing;
    // Lines that still have no intersection after the extension, such as parallel ones, end here
    // before the fillet is tried. The second test also fills in the crossing used below.
    if (calcIntersections(*copy1, *copy2, nullptr, true).empty() ||
        !copy1->calcCrossPointWith(*copy2, crossing)) {
        showCantMentori(editor);
        return;
    }
    // The point from calcCrossPointWith stands only when crossingOfLines gives none.
    crossing = crossingOfLines(*copy1, *copy2).value_or(crossing);
    if (const std::optional<TFillet> fillet = calcFillet(*copy1, *copy2, crossing, radius))
        applyFillet(editor, *copy1, *copy2, crossing, *fillet, radius);
    editor.Selection().deselectAll();
    editor.repaintCanvas();
}

int roundCornersOfSelectedLines(TEditor& editor, double radius)
{
    TDocument& document = editor.Document();
    std::vector<const TKV_Path*> lines = editor.Selection().getSelectedShapes(true, true);
    // Other selected shapes are passed over, not refused: two lines and a circle still count as
    // two lines.
    std::erase_if(lines, [](const TKV_Path* shape) { return !shape->is(TShapeKind::Line); });
    if (lines.size() < 2)
        return 0;
    // Clicked points and the selection are marks for roundSelectedCorner, not steps.
    TDocumentEdit marks(document);
    // A line that was not clicked gets its midpoint, which favours neither end: (5, 0) for a line
    // from (0, 0) to (10, 0).
    for (const TKV_Path* line : lines) {
        if (!line->IsManuallyClicked())
            marks.mark(line->ID())->setClickedPoint((line->StartPt() + line->EndPt()) * 0.5f);
    }
    // Two lines skip findCornerPairs, so they need not touch: roundSelectedCorner can extend them
    // until they meet.
    if (lines.size() == 2) {
        setAllDeselected(marks);
        for (const TKV_Path* line : lines)
            marks.mark(line->ID())->SetSelected(true);
        roundSelectedCorner(editor, radius);
        return 1;
    }
    // The pairs are stored as ids before the first corner is rounded, since the pointers in lines
    // may not outlive the edits.
    std::vector<std::pair<int, int>> pairs;
    for (const auto& [i, j] : findCornerPairs(lines))
        pairs.emplace_back(lines[size_t(i)]->ID(), lines[size_t(j)]->ID());
    setAllDeselected(marks);
    for (const auto& [id1, id2] : pairs) {
        TShapeMarks* line1 = marks.mark(id1);
        TShapeMarks* line2 = marks.mark(id2);
        // An earlier corner may have used up a line.
        if (!line1 || !line2)
            continue;
        line1->SetSelected(true);
        line2->SetSelected(true);
        roundSelectedCorner(editor, radius);
        // Each line is looked up again because rounding may have removed it. Clearing the flags
        // matters when roundSelectedCorner returned early: a line left selected would be mixed
        // into the next pair.
        for (const int id : {id1, id2}) {
            if (TShapeMarks* line = marks.mark(id))
                line->SetSelected(false);
        }
    }
    return 1;
}
