#include "editor/document/RecalcIntersectionsCommand.h"

#include "editor/Editor.h"
#include "editor/WaitCursor.h"
#include "editor/document/DocumentEdit.h"
#include "editor/document/IntersectionBookkeeping.h"

void recalcIntersectionsCommand(TEditor& editor)
{
    const TWaitCursor waitCursor(editor.Host());
    TDocument& document = editor.Document();
    recalcIntersections(document.PathList(), document.Intersections(), &document.shapeIndex());
    editor.Display().setShow_intersections(true);
    // The shapes stay as they are; the step records the new list.
    TDocumentEdit edit(document);
    edit.restyled();
    edit.commit();
}
