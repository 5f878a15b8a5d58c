/*
 * Turns the selection into groups and back by rewriting the group ids that shapes carry. Selecting
 * whole groups only changes marks, while grouping and ungrouping go through a committed edit.
 * Groups that lose members have their kept boxes dropped from the selection.
 */
#include "editor/selection/Groups.h"

#include "editor/Editor.h"
#include "editor/document/Document.h"
#include "editor/document/DocumentEdit.h"
#include "editor/selection/Selection.h"
#include "editor/selection/SelectionQueries.h"

#include <algorithm>

void selectGroupsOrUngroup(TEditor& editor, bool ungroup)
{
    const TShapeList& drawing = editor.PathList();
    const std::vector<int> groups = getSelectedGroupIDs(drawing);
    if (groups.empty())
        return;
    if (!ungroup) {
        TDocumentEdit marks(editor.Document());
        bool changed = false;
        // setGroupSelected stands before the || so that it runs for each group, even once changed
        // is true.
        for (const int group : groups)
            changed = setGroupSelected(marks, group, true) || changed;
        if (changed)
            editor.repaintCanvas();
        return;
    }
    TDocumentEdit edit(editor.Document());
    // Goes over all shapes, not just the selected ones, so one selected member is enough to
    // dissolve its whole group.
    for (const TKV_Path* member : drawing.shapes()) {
        if (std::find(groups.begin(), groups.end(), member->GroupID()) == groups.end())
            continue;
        TKV_Path* shape = edit.restyle(member->ID());
        shape->setGroupID(0);
        shape->SetSelected(true);
    }
    for (const int group : groups)
        editor.Selection().resetGroupBoundary(group);
    edit.commit();
}

void actCreateGroupExecute(TEditor& editor)
{
    // Counts every mandala copy, while the action's enabled test sees one shape per set.
    if (editor.Selection().countSelectedShapes(false, false) < 2)
        return;
    const int group = editor.getNewID();
    TDocumentEdit edit(editor.Document());
    for (const TKV_Path* member : editor.PathList().shapes()) {
        if (!member->Selected())
            continue;
        // The group the shape leaves has lost a member: its box is found again.
        editor.Selection().resetGroupBoundary(member->GroupID());
        edit.restyle(member->ID())->setGroupID(group);
    }
    edit.commit();
}
