/*
 * Keeps copies of shapes in a buffer and puts copies of those copies into the drawing, so one
 * buffer can be pasted many times. Copy and cut both replace the buffer and set the paste count;
 * cut also records its removals in the caller's TDocumentEdit. pasteInto works in the caller's
 * edit too, which lets moveOrCopyWithSetDistance join a cut and a paste in one edit. TCopyIds
 * carries the group and hole relations over to the pasted shapes.
 */
#include "editor/selection/Clipboard.h"

#include "editor/Editor.h"
#include "editor/EditorHost.h"
#include "editor/WaitCursor.h"
#include "editor/document/Document.h"
#include "editor/document/DocumentEdit.h"
#include "editor/layers/LayerModes.h"
#include "editor/mouse/MouseDispatcher.h"
#include "editor/selection/CopyIds.h"
#include "editor/selection/DeleteCommands.h"
#include "editor/selection/Selection.h"
#include "editor/selection/SelectionQueries.h"
#include "editor/selection/ShapeMoves.h"
#include "editor/tools/SelectTool.h"
#include "editor/view/DisplayToggles.h"
#include "editor/view/ViewTransform.h"

#include <algorithm>

namespace {

// Turns the mouse paste mode off for one paste and back to what it was afterwards.
class TMousePasteModeOff {
  public:
    explicit TMousePasteModeOff(TClipboard& clipboard)
        : FClipboard(clipboard), FWasOn(clipboard.UseMousePasteMode())
    {
        FClipboard.setUseMousePasteMode(false);
    }
    // Restoring in the destructor brings the mode back even when the paste ends by an exception.
    ~TMousePasteModeOff() { FClipboard.setUseMousePasteMode(FWasOn); }
    TMousePasteModeOff(const TMousePasteModeOff&) = delete;
    TMousePasteModeOff& operator=(const TMousePasteModeOff&) = delete;

  private:
    TClipboard& FClipboard;
    bool FWasOn;
};

} // namespace

TClipboard::TClipboard(TEditor& editor) : FEditor(editor) {}

TClipboard::~TClipboard() = default;

bool TClipboard::copySelection()
{
    const TShapeList& drawing = FEditor.PathList();
    const auto& shapes = drawing.shapes();
    // Tested before the buffer is cleared, so a copy without a selection keeps the earlier
    // contents.
    if (std::none_of(shapes.begin(), shapes.end(), [](const auto& s) { return s->Selected(); }))
        return false;
    FCopyBuffer.clear();
    FPasteCount = 1;
    for (const auto& shape : shapes)
        if (shape->Selected())
            FCopyBuffer.push_back(shape->createCopy());
    FEditor.Host().updateActionStates();
    return true;
}

bool TClipboard::actCopyToClipboardExecute()
{
    return copySelection();
}

bool TClipboard::cutSelection(TDocumentEdit& edit)
{
    const std::vector<const TKV_Path*> selected =
        FEditor.Selection().getSelectedShapes(false, false);
    if (selected.empty())
        return false;
    FCopyBuffer.clear();
    FPasteCount = 0;
    std::vector<int> shapeIds;
    std::vector<int> sets;
    for (const TKV_Path* shape : selected) {
        // The set cannot be empty here, because the shape itself belongs to it, so front() has an
        // item.
        if (const int set = shape->MandalaID(); set != 0) {
            // One copy stands for the whole set, which leaves the drawing.
            FCopyBuffer.push_back(getMandalaItems(FEditor.PathList(), set).front()->createCopy());
            sets.push_back(set);
        } else {
            FCopyBuffer.push_back(shape->createCopy());
            shapeIds.push_back(shape->ID());
        }
    }
    // Removal waits until all copies are made: `selected` points at shapes in the drawing, and
    // getMandalaItems still has to find the sets complete.
    for (const int id : shapeIds)
        edit.remove(id);
    for (const int set : sets)
        deleteMandalaItems(edit, set);
    FEditor.Selection().resetGroupBoundaries();
    return true;
}

bool TClipboard::actCutToClipboardExecute()
{
    TDocumentEdit edit(FEditor.Document());
    const bool cut = cutSelection(edit);
    edit.commit();
    FEditor.Host().updateActionStates();
    return cut;
}

void TClipboard::pasteInto(TDocumentEdit& edit, const TPointF& offset)
{
    FEditor.Selection().deselectAll();
    FEditor.Tools().press(TSelectTool::toolName());

    std::vector<const TKV_Path*> sources;
    for (const auto& shape : FCopyBuffer)
        sources.push_back(shape.get());
    TPointF shift = offset;
    // In this mode `offset` goes unused. With the shapes' centre at (20, 30) and the mouse at (50,
    // 40), the shift is (30, 10).
    if (FUseMousePasteMode) {
        const TPointF mouse = FEditor.View().screenToReal(FEditor.Mouse().LastMousePos(), false);
        shift = mouse - getCenterOfShapes(sources);
    }

    const int layer = FEditor.Layers().ActiveLayer();
    // One TCopyIds serves one paste: members of a group share a new id within it, and the next
    // paste draws fresh ids, so two pastes never merge into one group.
    TCopyIds ids(FEditor);
    for (const TKV_Path* source : sources) {
        std::unique_ptr<TKV_Path> copy = source->createCopy();
        if (const int group = copy->GroupID(); group >= 1)
            copy->setGroupID(ids.newGroupId(group));
        moveShape(FEditor, *copy, shift);
        // Outside the mandala mode a pasted copy of a set stands alone.
        copy->setMandalaID(0);
        copy->SetSelected(true);
        // From here on `copy` is empty, so the hole is registered through the returned pointer,
        // which may be null.
        TKV_Path* pasted = edit.add(std::move(copy), layer);
        if (pasted && pasted->is(TShapeKind::Hole))
            ids.addHole(source->ID(), *pasted);
    }
    ++FPasteCount;
    // Linking waits until every shape is in, since a hole may name a partner that comes later in
    // the buffer.
    ids.relinkHoles();
}

void TClipboard::pasteShapes(const TPointF& offset)
{
    if (FCopyBuffer.empty())
        return;
    const TWaitCursor wait(FEditor.Host());
    TDocumentEdit edit(FEditor.Document());
    pasteInto(edit, offset);
    edit.commit();
}

void TClipboard::actPasteFromClipboardExecute()
{
    if (FCopyBuffer.empty())
        return;
    // The count is read before pasteInto raises it. After a copy, successive pastes are offset by
    // 5, 10 and 15 mm on each axis; after a cut by 0, 5 and 10 mm, so the first one lands in the
    // old place.
    pasteShapes(TPointF(kPasteStep, kPasteStep) * float(FPasteCount));
    FEditor.Display().setShow_intersections(true);
    // Calling an empty std::function throws, so the starter is run only when one was set.
    if (FPasteDragStarter)
        FPasteDragStarter();
}

void TClipboard::moveOrCopyWithSetDistance(const TPointF& distance, bool copy)
{
    const TWaitCursor wait(FEditor.Host());
    TDocumentEdit edit(FEditor.Document());
    if (!(copy ? copySelection() : cutSelection(edit)))
        return;
    {
        // The mouse paste mode would replace `distance`, so it is off for this one paste.
        const TMousePasteModeOff exact(*this);
        pasteInto(edit, distance);
    }
    edit.commit();
    FEditor.Display().setShow_intersections(true);
}
