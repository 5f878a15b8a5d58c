/*
 * Grows, cuts and rebuilds seams by changing hole links through the cut and join helpers. The two
 * commands gather their changes in one edit, commit it and repaint, while linkNextStitchingHole
 * works in an edit that its caller commits.
 */
#include "drafting/holes/StitchOrder.h"

#include "drafting/holes/StitchLinkEdits.h"
#include "drafting/stitchchains/StitchLinks.h"
#include "editor/Editor.h"
#include "editor/document/Document.h"
#include "editor/document/DocumentEdit.h"
#include "editor/selection/Selection.h"
#include "model/holes/HolesOnPaths.h"
#include "model/shape/KV_Path.h"

#include <algorithm>

namespace {

// The selected shapes with holes, one per mandala set, holes only.
std::vector<const TKV_Path*> selectedHoles(TEditor& editor)
{
    std::vector<const TKV_Path*> holes = editor.Selection().getSelectedShapes(true, false);
    std::erase_if(holes, [](const TKV_Path* shape) { return !shape->is(TShapeKind::Hole); });
    return holes;
}

} // namespace

void linkNextStitchingHole(TDocumentEdit& edit, const TKV_Path& last, const TKV_Path& hole)
{
    // If last is 5 in the seam 5-6, clicking 9 gives 9-5-6. A last stitch without links is no
    // head, so the clicked hole goes after it.
    const bool headOfSeam = last.NextStitchID() >= 0 && last.PrevStitchID() < 0;
    if (!headOfSeam) {
        // joinLink frees only the two ends it is about to use. A link running the other way
        // between the same holes would survive it and close them into a two-hole loop.
        if (hole.NextStitchID() == last.ID())
            cutAfter(edit, hole);
        if (last.PrevStitchID() == hole.ID())
            cutBefore(edit, last);
        joinLink(edit, last, hole);
    } else {
        if (hole.PrevStitchID() == last.ID())
            cutBefore(edit, hole);
        if (last.NextStitchID() == hole.ID())
            cutAfter(edit, last);
        joinLink(edit, hole, last);
    }
}

void actEndsStitchHereExecute(TEditor& editor)
{
    TDocumentEdit edit(editor.Document());
    for (const TKV_Path* hole : getSelectedStitchingHoles(editor.PathList()))
        cutAfter(edit, *hole);
    edit.commit();
    editor.repaintCanvas();
}

void actFixStitchingOrderExecute(TEditor& editor, const TPointF& from)
{
    std::vector<const TKV_Path*> holes = selectedHoles(editor);
    if (holes.empty())
        return;
    TDocumentEdit edit(editor.Document());
    // The walk is greedy: with start points at x = 7, 1 and 3 and `from` at 0, the seam runs 1, 3,
    // 7.
    const TKV_Path* p = nearestHoleByStart(from, holes);
    std::erase(holes, p);
    cutBefore(edit, *p);
    while (!holes.empty()) {
        const TKV_Path* q = nearestHoleByStart(p->StartPt(), holes);
        std::erase(holes, q);
        joinLink(edit, *p, *q);
        // The last hole gets no further join, so without this cut the seam would run on into that
        // hole's old next one.
        cutAfter(edit, *q);
        p = q;
    }
    edit.commit();
    editor.repaintCanvas();
}
