#include "editor/document/RecalcIntersectionsCommand.h"

#include "editor/Editor.h"
#include "editor/WaitCursor.h"
#include "editor/document/Document.h"
#include "editor/document/DocumentEdit.h"
#include "editor/view/DisplayToggles.h"

void recalcIntersectionsCommand(TEditor& editor)
{
    const TWaitCursor waitCursor(editor.Host());
    // The shapes stay as they are; the step records the new list.
    TDocumentEdit edit(editor.Document());
    edit.recalcAllIntersections();
    editor.Display().setShow_intersections(true);
    edit.commit();
}
