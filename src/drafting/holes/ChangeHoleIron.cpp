/*
 * Reshapes existing stitching holes with a pricking iron, either one chosen in the toolbox for the
 * selected holes or each hole's own. Every replacement goes through remakeHole() on a document
 * edit passed in by the caller; the toolbox command commits its edit once, after both passes.
 */
#include "drafting/holes/ChangeHoleIron.h"

#include "drafting/holes/PrickingIronToolboxPort.h"
#include "drafting/irons/PrickingIronLibrary.h"
#include "editor/Editor.h"
#include "editor/EditorHost.h"
#include "editor/document/Document.h"
#include "editor/document/DocumentEdit.h"
#include "model/holes/HolesOnPaths.h"
#include "model/shape/KV_Path.h"

namespace {

// A hole without an iron is left as it is. Otherwise the centre and rotation are read back from
// the shape being changed, so just the iron and the inversion can differ.
void remakeHole(TDocumentEdit& edit, const TKV_Path& hole, TPrickingIron* iron, bool inverted)
{
    if (!iron)
        return;
    TKV_Path* remade = edit.change(hole.ID());
    remade->createStichPath(remade->storedCenter(), inverted, iron, remade->Rotation(), 0);
}

} // namespace

void remakeAllStitchingHoles(TDocumentEdit& edit)
{
    for (const TKV_Path* hole : getAllStitchingHoles(edit.document().PathList()))
        remakeHole(edit, *hole, hole->PrickingIron(), hole->StitchInversed());
}

void actChangeStitchingHoleShapeExecute(TEditor& editor, TPrickingIronLibrary& library)
{
    IPrickingIronToolbox* toolbox = editor.Dialogs().find<IPrickingIronToolbox>();
    if (!toolbox)
        return;
    const TPrickingIronToolboxResult result = toolbox->execute(library);
    TDocumentEdit edit(editor.Document());
    if (result.Accepted && result.SelectedGroup) {
        TPrickingIron* iron = &result.SelectedGroup->PrickingIron();
        for (const TKV_Path* hole : getSelectedStitchingHoles(editor.PathList()))
            remakeHole(edit, *hole, iron, result.Inverted);
    }
    // This does not depend on Accepted: library edits reach the drawing even when the choice of
    // iron was not accepted.
    if (result.IsUpdated) {
        library.noteEdited();
        remakeAllStitchingHoles(edit);
    }
    edit.commit();
    if (result.IsUpdated)
        editor.Host().refreshControls();
    editor.repaintCanvas();
}
