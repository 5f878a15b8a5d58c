/*
 * Splits a selected Bezier curve in two at an Alt + left click. The click handler filters on
 * button and modifier, then splitClickedBezier finds the curve, computes both halves away from the
 * document and writes them in a single edit. The existing shape becomes the first half and the
 * second is added as a new shape.
 */
#include "drafting/trim/BezierSplitClick.h"

#include "editor/Editor.h"
#include "editor/document/Document.h"
#include "editor/document/DocumentEdit.h"
#include "editor/mouse/MouseDispatcher.h"
#include "editor/snapping/Snapping.h"
#include "model/shape/KV_Path.h"
#include "model/trim/BezierSplit.h"

namespace {

bool splitClickedBezier(TEditor& editor, const TCanvasClick& click)
{
    TDocument& document = editor.Document();
    const std::vector<const TKV_Path*> hits =
        editor.Snapping().findShapesAt(document.PathList(), false, click.Point, true, false, false);
    for (const TKV_Path* hit : hits) {
        // Other shapes under the click are passed over; the first selected Bezier decides the
        // result, even if its split is refused.
        if (!hit->is(TShapeKind::Bezier) || !hit->Selected())
            continue;
        // Worked out on a copy, so that a refused split leaves no trace.
        std::unique_ptr<TKV_Path> first = hit->createCopy();
        // The call shortens the copy to the first half and returns the second, or null when it
        // can't split there.
        std::unique_ptr<TKV_Path> second = splitBezierAtPoint(*first, click.Point);
        if (!second)
            return false;
        const int layer = hit->LayerID();
        TDocumentEdit edit(document);
        // Changing the shape by ID, rather than replacing it, lets the first half keep that ID.
        if (TKV_Path* curve = edit.change(hit->ID()))
            curve->drawBezierPath(first->StartPt(), first->BezierCp1(), first->BezierCp2(),
                                  first->EndPt());
        second->SetSelected(true);
        edit.add(std::move(second), layer);
        edit.commit();
        editor.repaintCanvas();
        return true;
    }
    return false;
}

} // namespace

void addBezierSplitClick(TEditor& editor)
{
    editor.Mouse().addClickHandler(clickrank::SplitBezier, [&editor](const TCanvasClick& click) {
        if (click.Button != TMouseButton::Left || !click.IsClick ||
            !click.Shift.testFlag(TShiftStateFlag::Alt))
            return false;
        return splitClickedBezier(editor, click);
    });
}
