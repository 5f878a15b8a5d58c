#include "editor/document/RecalcIntersectionsCommand.h"

#include "editor/Editor.h"
#include "editor/EditorHost.h"
#include "editor/document/DocumentEdit.h"
#include "editor/document/IntersectionBookkeeping.h"

namespace {

// The wait cursor for its lifetime, so that it comes back also when the work fails.
class TWaitCursor {
  public:
    explicit TWaitCursor(IEditorHost& host) : FHost(host) { FHost.setWaitCursor(true); }
    ~TWaitCursor() { FHost.setWaitCursor(false); }
    TWaitCursor(const TWaitCursor&) = delete;
    TWaitCursor& operator=(const TWaitCursor&) = delete;

  private:
    IEditorHost& FHost;
};

} // namespace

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
