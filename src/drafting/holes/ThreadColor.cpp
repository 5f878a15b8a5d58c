/*
 * Asks for one thread colour and writes it to the selected stitching holes. The selection supplies
 * the starting colour and the count, while the holes to change are gathered from the drawing's
 * shape list.
 */
#include "drafting/holes/ThreadColor.h"

#include "editor/Editor.h"
#include "editor/document/Document.h"
#include "editor/document/DocumentEdit.h"
#include "editor/selection/Selection.h"
#include "model/holes/HolesOnPaths.h"
#include "model/shape/KV_Path.h"

void actChangeThreadColorExecute(TEditor& editor)
{
    const std::vector<const TKV_Path*> shapes = editor.Selection().getSelectedShapes(true, false);
    int count = 0;
    const TAlphaColor start = firstThreadColor(shapes, count);
    IThreadColorDialog* dialog = editor.Dialogs().find<IThreadColorDialog>();
    if (count == 0 || !dialog)
        return;
    const std::optional<TAlphaColor> chosen = dialog->pickThreadColor(start);
    if (!chosen)
        return;
    // The edit is opened after the dialog has returned a colour, so Cancel leaves nothing to
    // commit.
    TDocumentEdit edit(editor.Document());
    for (const TKV_Path* hole : getSelectedStitchingHoles(editor.PathList())) {
        // Holes that already have the colour are not named in the edit.
        if (hole->ThreadColor() != *chosen)
            edit.restyle(hole->ID())->setThreadColor(*chosen);
    }
    edit.commit();
}
