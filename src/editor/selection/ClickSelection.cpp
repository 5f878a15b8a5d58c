/*
 * Turns a mouse release on the canvas into a change of the selection or a deletion. The registered
 * handler splits by button: a middle click deletes, a left click goes to selectByClick, and a left
 * release away from its press only writes a note to the status. selectByClick takes its hits from
 * findShapesUnderClick, marks each through one TDocumentEdit, then settles whole groups and
 * finally stores the new selection count.
 */
#include "editor/selection/ClickSelection.h"

#include "editor/Editor.h"
#include "editor/EditorHost.h"
#include "editor/document/Document.h"
#include "editor/document/DocumentEdit.h"
#include "editor/layers/LayerModes.h"
#include "editor/mouse/MouseDispatcher.h"
#include "editor/pallets/Pallets.h"
#include "editor/selection/DeleteCommands.h"
#include "editor/selection/Groups.h"
#include "editor/selection/Selection.h"
#include "editor/selection/SelectionQueries.h"
#include "editor/snapping/Snapping.h"
#include "editor/status/StatusInfo.h"
#include "editor/tools/SelectTool.h"
#include "editor/view/DisplayToggles.h"
#include "platform/NumberText.h"

#include <cmath>

std::vector<const TKV_Path*> findShapesUnderClick(TEditor& editor, const TCanvasClick& click)
{
    const bool ctrlOrShift =
        click.Shift.testAnyFlags(TShiftStateFlag::Ctrl | TShiftStateFlag::Shift);
    // Layer-ignore mode exists so that a Ctrl+click reaches shapes of any layer: the search
    // takes every visible layer then, as it does with Alt.
    const bool allLayers =
        click.Shift.testFlag(TShiftStateFlag::Alt) || editor.Layers().IgnoreLayer();
    const TShapeList& drawing = editor.PathList();
    const TSnapping& snapping = editor.Snapping();
    std::vector<const TKV_Path*> hits = snapping.findShapesAtScreenPos(
        drawing, false, !ctrlOrShift, false, allLayers, click.Pos.x, click.Pos.y);
    // Only the fourth argument differs from the first search: it lets the templates in.
    if (hits.empty())
        hits = snapping.findShapesAtScreenPos(drawing, false, !ctrlOrShift, true, allLayers,
                                              click.Pos.x, click.Pos.y);
    return hits;
}

bool selectByClick(TEditor& editor, const TCanvasClick& click)
{
    const bool ctrl = click.Shift.testFlag(TShiftStateFlag::Ctrl);
    const bool anyLayer =
        click.Shift.testFlag(TShiftStateFlag::Alt) || editor.Layers().IgnoreLayer();
    TSelection& selection = editor.Selection();
    const std::vector<const TKV_Path*> hits = findShapesUnderClick(editor, click);
    // Groups that lost a member to a Ctrl toggle. They are cleared after the loop, because a group
    // cleared at once would have its second member under the same click toggled back on.
    std::vector<int> groupsLeft;
    // A change of the selection and of the marks the click leaves, not of the drawing.
    TDocumentEdit marks(editor.Document());
    for (const TKV_Path* found : hits) {
        TShapeMarks* hit = marks.mark(found->ID());
        if (ctrl) {
            // A hit that fails this test keeps its selected state, but still receives the clicked
            // point and the manual mark below.
            if (!isOfHiddenLineType(editor.PalletList(), *found) &&
                (anyLayer || found->LayerID() == editor.Layers().ActiveLayer())) {
                hit->SetSelected(!hit->Selected());
                if (!hit->Selected() && found->GroupID() >= 1)
                    groupsLeft.push_back(found->GroupID());
            }
        } else {
            hit->SetSelected(true);
            // The first selection is replaced only when its id no longer names a shape. With
            // several hits the topmost takes it, and the later ones find it already set.
            if (!editor.Document().findShapeByID(selection.FirstSelection()))
                selection.setFirstSelection(found->ID());
        }
        hit->setClickedPoint(click.Point);
        hit->setIsManuallyClicked(true);
        selection.shapeClicked(*found);
    }

    if (hits.empty()) {
        if (editor.Tools().isPressed(TSelectTool::toolName()) && !ctrl) {
            selection.deselectAll();
            editor.Display().setShow_intersections(false);
            editor.repaintCanvas();
        }
    } else {
        // This must come before selectGroupsOrUngroup, which brings in the groups of selected
        // shapes: a member still selected would pull the toggled one back. With a selected group
        // of three, a Ctrl+click on one turns that one off in the loop and the other two here. A
        // group listed twice is just cleared again.
        for (const int group : groupsLeft)
            setGroupSelected(marks, group, false);
        selectGroupsOrUngroup(editor, false);
        editor.Host().updateActionStates();
        editor.repaintCanvas();
    }
    // Both branches end here, so the stored count is renewed after a click on nothing as well.
    selection.setSelectionCount(selection.countSelectedShapes(false, false));
    return true;
}

namespace {

// A left release away from its press selects nothing; the range label says why, with the
// distance in pixels.
void showMovedReleaseNote(TEditor& editor, const TCanvasClick& click)
{
    const TPointF first = editor.Mouse().FirstMousePos();
    // A release 3 pixels right of the press and 4 below it gives 5.
    const double distance =
        std::hypot(double(click.Pos.x) - first.x, double(click.Pos.y) - first.y);
    editor.Status().setRangeText(QStringLiteral("Mouse up pos is not same as the first pos. ") +
                                 numbertext::general(distance, 15));
}

} // namespace

void addClickSelection(TEditor& editor)
{
    editor.Mouse().addClickHandler(clickrank::Selection, [&editor](const TCanvasClick& click) {
        switch (click.Button) {
        case TMouseButton::Middle:
            // A middle drag pans; a middle click deletes.
            if (click.IsClick) {
                deleteSelectedShapes(editor);
                editor.repaintCanvas();
            }
            return true;
        case TMouseButton::Left:
            if (!click.IsClick) {
                showMovedReleaseNote(editor, click);
                return true;
            }
            return selectByClick(editor, click);
        // A right release is left to other handlers.
        case TMouseButton::Right:
            break;
        }
        return false;
    });
}
