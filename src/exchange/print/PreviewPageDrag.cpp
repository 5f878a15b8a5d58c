/*
 * Turns mouse events on the print preview into layout changes: a right press flips a page, a left
 * drag moves it, and a left click cycles its scale position. Press records the start that move and
 * release rely on.
 */
#include "exchange/print/PreviewPageDrag.h"

#include "exchange/print/PrintLayout.h"
#include "model/geometry/Geometry.h"

namespace {

// A release closer than this many pixels to the press is a click.
constexpr float kClickTolerance = 1.0f;

} // namespace

bool TPreviewPageDrag::press(bool rightButton, const QPointF& pos)
{
    FDraggingPageIdx = FLayout.findPageAt(pos);
    if (FDraggingPageIdx < 0)
        return false;
    if (rightButton) {
        FLayout.flipTarget(FDraggingPageIdx);
        return true;
    }
    const bool tiling = FLayout.Options().chkTilePrint;
    // With tiling on, page 0 holds the offset that is dragged, whichever page was pressed.
    FOrgOffset = FLayout.pageOffset(tiling ? 0 : FDraggingPageIdx);
    FMouseDownPos = pos;
    FIsMouseDown = true;
    return false;
}

bool TPreviewPageDrag::move(const QPointF& pos)
{
    if (!FIsMouseDown)
        return false;
    const int page = FLayout.Options().chkTilePrint ? 0 : FDraggingPageIdx;
    // Measured from the press, so steps do not accumulate: offset (10, 5), pressed at (100, 100)
    // and now at (130, 90), gives (40, -5).
    FLayout.setPageOffset(page, FOrgOffset + pos - FMouseDownPos);
    return true;
}

bool TPreviewPageDrag::release(bool leftButton, const QPointF& pos)
{
    if (!leftButton || !FIsMouseDown)
        return false;
    FIsMouseDown = false;
    if (isSamePoint(TPointF::fromQPointF(pos), TPointF::fromQPointF(FMouseDownPos),
                    kClickTolerance)) {
        const int page = FLayout.findPageAt(pos);
        if (page >= 0)
            FLayout.cycleScalePos(page);
    }
    return true;
}
