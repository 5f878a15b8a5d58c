#pragma once

#include <QPointF>

class TPrintLayout;

// The mouse on the print preview: a right click switches a page on or off, a left drag moves a
// page (the whole grid while tiling, which follows the first page), a left click without moving
// steps the page's check scale to its next corner. Each call says whether the preview needs a
// repaint.
class TPreviewPageDrag {
  public:
    explicit TPreviewPageDrag(TPrintLayout& layout) : FLayout(layout) {}

    bool press(bool rightButton, const QPointF& pos);
    bool move(const QPointF& pos);
    bool release(bool leftButton, const QPointF& pos);
    bool isDragging() const { return FIsMouseDown; }

  private:
    TPrintLayout& FLayout;
    int FDraggingPageIdx = -1;
    QPointF FOrgOffset;
    QPointF FMouseDownPos;
    bool FIsMouseDown = false;
};
