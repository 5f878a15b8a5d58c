/*
 * Takes shapes out of the drawing: the selection, the duplicates, or one mandala set. Ids are
 * gathered first and removed afterwards through a TDocumentEdit, because a removal would change
 * the shape list while it is being read. deleteMandalaItems works inside an edit that its caller
 * opened, and leaves the commit and the reset of the group boundaries to that caller.
 */
#include "editor/selection/DeleteCommands.h"

#include "editor/Editor.h"
#include "editor/EditorHost.h"
#include "editor/document/Document.h"
#include "editor/document/DocumentEdit.h"
#include "editor/layers/LayerModes.h"
#include "editor/selection/DuplicateSearch.h"
#include "editor/selection/Selection.h"

#include <algorithm>

void deleteMandalaItems(TDocumentEdit& edit, int mandalaId)
{
    std::vector<int> ids;
    for (const auto& shape : edit.document().PathList().shapes())
        if (shape->MandalaID() == mandalaId)
            ids.push_back(shape->ID());
    for (const int id : ids)
        edit.remove(id);
}

void deleteSelectedShapes(TEditor& editor)
{
    editor.Selection().setFirstSelection(-1);
    const TShapeList& drawing = editor.PathList();
    std::vector<int> sets;
    // A selected copy on any layer brings its set in; the filter on the active layer comes only
    // with the second pass.
    for (const auto& shape : drawing.shapes())
        if (shape->Selected() && shape->MandalaID() >= 1 &&
            std::find(sets.begin(), sets.end(), shape->MandalaID()) == sets.end())
            sets.push_back(shape->MandalaID());
    // Plain shapes carry set id 0, which is never collected, so they do not match here.
    const auto inSelectedSet = [&](const TKV_Path& shape) {
        return std::find(sets.begin(), sets.end(), shape.MandalaID()) != sets.end();
    };

    std::vector<int> doomed;
    const int layer = editor.Layers().ActiveLayer();
    for (const auto& shape : drawing.shapes())
        if (shape->LayerID() == layer && (shape->Selected() || inSelectedSet(*shape)))
            doomed.push_back(shape->ID());

    TDocumentEdit edit(editor.Document());
    for (const int id : doomed)
        edit.remove(id);
    if (!doomed.empty())
        editor.Selection().resetGroupBoundaries();
    if (!edit.commit()) {
        editor.repaintCanvas();
        editor.Host().updateActionStates();
    }
}

int deleteDuplicates(TEditor& editor, bool countOnly)
{
    const TDuplicates duplicates = findDuplicates(editor.PathList());
    // With countOnly the function returns before an edit is opened, so the drawing stays as it is.
    if (countOnly || duplicates.count() == 0)
        return duplicates.count();
    TDocumentEdit edit(editor.Document());
    for (const int id : duplicates.ShapeIds)
        edit.remove(id);
    // findDuplicates lists a set only when each of its copies is a duplicate. A set of three with
    // two duplicated copies is not listed and stays whole.
    for (const int set : duplicates.MandalaIds)
        deleteMandalaItems(edit, set);
    editor.Selection().resetGroupBoundaries();
    edit.commit();
    return duplicates.count();
}

void actDeleteDuplicatesExecute(TEditor& editor)
{
    // The message also appears when no duplicates were found, with the number 0.
    const int count = deleteDuplicates(editor, false);
    editor.Host().messageDlg(editor.translate(QStringLiteral("duplicates_deleted"),
                                              QStringLiteral("Number of deleted duplicates:")) +
                                 QLatin1Char(' ') + QString::number(count),
                             TMsgDlgType::Information, TMsgDlgBtn::OK);
}
