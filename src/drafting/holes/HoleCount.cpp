/*
 * Finds the stitching holes that lie on the selected lines and counts or deletes them. Both
 * commands go through holesOnSelectedLines(), which also renews the marks on the lines and the
 * count in the status label, so a deletion first shows how many holes it found.
 */
#include "drafting/holes/HoleCount.h"

#include "drafting/pricking/StitchControls.h"
#include "editor/Editor.h"
#include "editor/EditorHost.h"
#include "editor/document/Document.h"
#include "editor/document/DocumentEdit.h"
#include "editor/selection/Selection.h"
#include "model/holes/HolesOnPaths.h"
#include "model/shape/KV_Path.h"

std::vector<const TKV_Path*> holesOnMarkedLines(TDocument& document,
                                                const std::vector<const TKV_Path*>& lines)
{
    // The marks are cleared on all given lines before the search, which sets them again through
    // the callback for the lines found to carry a hole. A line whose holes are gone thus loses its
    // old mark.
    TDocumentEdit marks(document);
    for (const TKV_Path* line : lines)
        marks.mark(line->ID())->setTemp_HasStichingHole(false);
    return getHolesOnPaths(document.PathList(), lines, [&marks](const TKV_Path& carrier) {
        marks.mark(carrier.ID())->setTemp_HasStichingHole(true);
    });
}

std::vector<const TKV_Path*> holesOnSelectedLines(TEditor& editor, TStitchControls& controls)
{
    const std::vector<const TKV_Path*> lines = editor.Selection().getSelectedShapes(true, true);
    std::vector<const TKV_Path*> holes = holesOnMarkedLines(editor.Document(), lines);
    showSelectedHoleCount(editor, controls, int(holes.size()));
    return holes;
}

void showSelectedHoleCount(TEditor& editor, TStitchControls& controls, int count)
{
    controls.lblNumOfStitches =
        editor.translate(QStringLiteral("SelectedHoles"), QStringLiteral("# of selected holes:")) +
        QString::number(count) + QStringLiteral("  ");
    editor.Host().refreshControls();
}

void actCountNumOfStitchingHolesOnSelectedPathsExecute(TEditor& editor, TStitchControls& controls)
{
    const std::vector<const TKV_Path*> holes = holesOnSelectedLines(editor, controls);
    editor.Host().messageDlg(editor.translate(QStringLiteral("numOfStitchingHoles"),
                                              QStringLiteral("Number of stitching holes: ")) +
                                 QString::number(holes.size()),
                             TMsgDlgType::Information, TMsgDlgBtn::OK);
}

bool deleteHolesOnSelectedShapes(TEditor& editor, TStitchControls& controls, bool countOnly)
{
    const std::vector<const TKV_Path*> holes = holesOnSelectedLines(editor, controls);
    // With countOnly the result just tells whether there are holes; label and marks are renewed
    // all the same.
    if (holes.empty() || countOnly)
        return !holes.empty();
    // The ids are copied out first, because removing a hole may end the life of the shapes the
    // list points to.
    std::vector<int> ids;
    ids.reserve(holes.size());
    for (const TKV_Path* hole : holes)
        ids.push_back(hole->ID());
    TDocumentEdit edit(editor.Document());
    for (const int id : ids)
        edit.remove(id);
    edit.commit();
    return true;
}

void actDeleteStitchingHolesOnSelectedPathsExecute(TEditor& editor, TStitchControls& controls)
{
    deleteHolesOnSelectedShapes(editor, controls, false);
    editor.Host().updateActionStates();
}
