#pragma once

#include "platform/PointF.h"

#include <functional>
#include <memory>
#include <vector>

class TDocumentEdit;
class TEditor;
class TKV_Path;

// The editor's own copy buffer: copies of shapes (same ids) that Copy and Cut fill and Paste puts
// back into the drawing. The system clipboard is never used. The buffer lives for the run, across
// new and loaded projects.
class TClipboard {
  public:
    // Each paste of one copy lands this far (mm) from the last, when not pasted at the mouse.
    static constexpr float kPasteStep = 5.0f;

    explicit TClipboard(TEditor& editor);
    ~TClipboard();
    TClipboard(const TClipboard&) = delete;
    TClipboard& operator=(const TClipboard&) = delete;

    const std::vector<std::unique_ptr<TKV_Path>>& shapes() const { return FCopyBuffer; }
    bool isEmpty() const { return FCopyBuffer.empty(); }
    // 1 after a copy, 0 after a cut, one more after each paste: the steps of the next paste.
    int PasteCount() const { return FPasteCount; }
    // On (the default): a paste is centred on the mouse.
    bool UseMousePasteMode() const { return FUseMousePasteMode; }
    void setUseMousePasteMode(bool on) { FUseMousePasteMode = on; }
    // Runs after Paste has pasted, so that the pasted shapes follow the mouse until the next
    // click places them.
    void setPasteDragStarter(std::function<void()> starter)
    {
        FPasteDragStarter = std::move(starter);
    }

    // ---- commands ----
    // Copy: the buffer holds copies of the selected shapes (every copy of a mandala set). Nothing
    // without a selection. True when it copied.
    bool actCopyToClipboardExecute();
    // Cut: the selected shapes go into the buffer and leave the drawing; of a mandala set one
    // copy goes into the buffer and the whole set leaves. Nothing without a selection.
    bool actCutToClipboardExecute();
    // Paste: the buffer's shapes join the drawing, then hang on the mouse. Nothing when empty.
    void actPasteFromClipboardExecute();
    // Adds copies of the buffer's shapes to the active layer, moved by `offset` (mm) or, in the
    // mouse paste mode, centred on the mouse: new ids and group ids, stitching holes chained
    // among themselves, mandala sets broken up into plain shapes. The pasted shapes alone are
    // selected and the select tool is pressed. One undo step.
    void pasteShapes(const TPointF& offset);
    // Moves the selection (copy false) or a copy of it by exactly (dx, dy) mm, with the
    // intersections shown: a cut or copy followed by a paste at that offset, as one undo step.
    void moveOrCopyWithSetDistance(const TPointF& distance, bool copy);

  private:
    // Replaces the buffer by copies of the selected shapes; false without a selection.
    bool copySelection();
    // Replaces the buffer and takes the selection out of the drawing in `edit`.
    bool cutSelection(TDocumentEdit& edit);
    void pasteInto(TDocumentEdit& edit, const TPointF& offset);

    TEditor& FEditor;
    std::vector<std::unique_ptr<TKV_Path>> FCopyBuffer;
    int FPasteCount = 0;
    bool FUseMousePasteMode = true;
    std::function<void()> FPasteDragStarter;
};
