/*
 * Selects a chain of joined shapes by working through a growing list of joints. The walk starts
 * with both ends of the link under the point; each shape accepted at a joint is marked selected
 * and adds its far end as a further joint, until the list is used up. The double-click handler
 * runs this walk, then looks at the selection count to choose between a repaint and the layer
 * command.
 */
#include "editor/selection/ChainSelection.h"

#include "editor/Editor.h"
#include "editor/EditorHost.h"
#include "editor/document/Document.h"
#include "editor/document/DocumentEdit.h"
#include "editor/mouse/MouseDispatcher.h"
#include "editor/pallets/Pallets.h"
#include "editor/selection/Selection.h"
#include "editor/selection/SelectionQueries.h"
#include "editor/snapping/Snapping.h"
#include "model/geometry/Geometry.h"

#include <algorithm>
#include <unordered_set>

namespace {

bool isChainLink(const TKV_Path& shape)
{
    return shape.is(TShapeKind::Line) || shape.is(TShapeKind::Bezier) || shape.is(TShapeKind::Arc);
}

// The end of the shape away from the joint `p`: the farther of its two ends, so that a joint
// matched within the tolerance leads on to the far end.
TPointF farEndFrom(const TKV_Path& shape, const TPointF& p)
{
    // For a line from (0, 0) to (10, 0) and p = (0.05, 0), the start is 0.05 away and the end
    // 9.95, so (10, 0) is returned.
    return distanceOf(shape.StartPt(), p) <= distanceOf(shape.EndPt(), p) ? shape.EndPt()
                                                                          : shape.StartPt();
}

} // namespace

bool selectConnectedChain(TEditor& editor, const TPointF& pt, bool all, TShiftState shift)
{
    const bool ctrl = shift.testFlag(TShiftStateFlag::Ctrl);
    const bool plainClick = !ctrl && !shift.testFlag(TShiftStateFlag::Shift);
    const TShapeList& drawing = editor.PathList();
    const std::vector<const TKV_Path*> hits = editor.Snapping().findShapesAtScreenPos(
        drawing, false, plainClick, false, shift.testFlag(TShiftStateFlag::Alt), pt.x, pt.y);
    // Hits of other kinds, such as holes, are passed over, so one lying on a line does not stop
    // the chain.
    const auto first = std::find_if(hits.begin(), hits.end(),
                                    [](const TKV_Path* hit) { return isChainLink(*hit); });
    if (first == hits.end())
        return false;
    const int layer = (*first)->LayerID();

    std::vector<TPointF> joints{(*first)->StartPt(), (*first)->EndPt()};
    // The first shape counts as visited from the start, so the walk never marks it. The set also
    // ends the walk on a closed chain, where the joints lead back to shapes already taken.
    std::unordered_set<const TKV_Path*> visited{*first};
    bool selected = false;
    TDocumentEdit marks(editor.Document());
    // The loop goes by index and copies the joint, because push_back below may move the vector's
    // contents.
    for (size_t next = 0; next < joints.size(); ++next) {
        const TPointF p = joints[next];
        for (const TKV_Path* shape : editor.Snapping().findShapesEndingAt(p)) {
            if ((!ctrl && shape->LayerID() != layer) ||
                isOfHiddenLineType(editor.PalletList(), *shape) ||
                !drawing.layerVisible(shape->LayerID()) || !visited.insert(shape).second)
                continue;
            marks.mark(shape->ID())->SetSelected(true);
            selected = true;
            // Without `all`, a joint yields at most one new shape, so the chain grows as two
            // single strands from the first shape's ends.
            joints.push_back(farEndFrom(*shape, p));
            if (!all)
                break;
        }
    }
    return selected;
}

void addChainSelection(TEditor& editor)
{
    editor.Mouse().addDoubleClickHandler(doubleclickrank::ChainSelection, [&editor](const TMouseEvent& event) {
        selectConnectedChain(editor, event.Pos, false, event.Shift);
        if (editor.Selection().countSelectedShapes(true, true) > 0) {
            editor.Host().updateActionStates();
            editor.repaintCanvas();
        } else {
            editor.Actions().execute(QStringLiteral("actLayer_ActivateLayerOfSelectedShape"));
        }
        return true;
    });
}
