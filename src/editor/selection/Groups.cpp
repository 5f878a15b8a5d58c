#include "editor/selection/Groups.h"

#include "editor/Editor.h"
#include "editor/document/DocumentEdit.h"
#include "editor/selection/SelectionQueries.h"

#include <algorithm>

void selectGroupsOrUngroup(TEditor& editor, bool ungroup)
{
    const TShapeList& drawing = editor.PathList();
    const std::vector<int> groups = getSelectedGroupIDs(drawing);
    if (groups.empty())
        return;
    if (!ungroup) {
        bool changed = false;
        for (const int group : groups)
            changed = setGroupSelected(drawing, group, true) || changed;
        if (changed)
            editor.repaintCanvas();
        return;
    }
    TDocumentEdit edit(editor.Document());
    for (const auto& shape : drawing.shapes()) {
        if (std::find(groups.begin(), groups.end(), shape->GroupID()) == groups.end())
            continue;
        edit.restyle(shape->ID());
        shape->setGroupID(0);
        shape->SetSelected(true);
    }
    for (const int group : groups)
        editor.Selection().resetGroupBoundary(group);
    edit.commit();
}

void actCreateGroupExecute(TEditor& editor)
{
    if (editor.Selection().countSelectedShapes(false, false) < 2)
        return;
    const int group = editor.getNewID();
    TDocumentEdit edit(editor.Document());
    for (const auto& shape : editor.PathList().shapes()) {
        if (!shape->Selected())
            continue;
        // The group the shape leaves has lost a member: its box is found again.
        editor.Selection().resetGroupBoundary(shape->GroupID());
        edit.restyle(shape->ID());
        shape->setGroupID(group);
    }
    edit.commit();
}
