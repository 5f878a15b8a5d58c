/*
 * Flips the flags that painting reads and, in the commands, asks for a repaint so that the change
 * shows. The grid, dimension lines, print areas and ruler are kept here, while the tracings and
 * the stitching simulator live in the editor's controls and options and need a control refresh
 * too. fixRuler and takeBackgroundColors ask for no repaint themselves.
 */
#include "editor/view/DisplayToggles.h"

#include "editor/Editor.h"
#include "editor/EditorControls.h"
#include "editor/EditorHost.h"
#include "editor/mouse/MouseDispatcher.h"
#include "editor/pallets/Pallets.h"
#include "editor/settings/KV_Options.h"
#include "editor/snapping/SnapState.h"
#include "editor/view/ViewTransform.h"

namespace {
// A function key reaches its command through the shortcut and the key handler alike.
constexpr qint64 kFunctionKeyRepeatMs = 400;
} // namespace

void TDisplayToggles::actShowHideGridExecute()
{
    FShowGrid = !FShowGrid;
    FEditor.repaintCanvas();
}

void TDisplayToggles::actShowHideTracingsExecute()
{
    FEditor.Controls().chkOpacity = !FEditor.Controls().chkOpacity;
    FEditor.Host().refreshControls();
    FEditor.repaintCanvas();
}

void TDisplayToggles::actShowHideDimensionLinesExecute()
{
    if (FEditor.isRepeatedTooSoon(QStringLiteral("F5"), kFunctionKeyRepeatMs))
        return;
    FShowDimensionShapes = !FShowDimensionShapes;
    FEditor.repaintCanvas();
}

void TDisplayToggles::actShowHideStitchingSimulatorExecute()
{
    if (FEditor.isRepeatedTooSoon(QStringLiteral("F6"), kFunctionKeyRepeatMs))
        return;
    TKV_Options& options = FEditor.Options();
    // The option decides and the check box follows: if the two disagreed before, they agree
    // afterwards.
    options.FShowStitchPattern = !options.FShowStitchPattern;
    FEditor.Controls().chkShowStitchPattern = options.FShowStitchPattern;
    FEditor.Host().refreshControls();
    FEditor.repaintCanvas();
}

void TDisplayToggles::actShowHidePrintAreasExecute()
{
    if (FEditor.isRepeatedTooSoon(QStringLiteral("F7"), kFunctionKeyRepeatMs))
        return;
    FShowPrintAreas = !FShowPrintAreas;
    FEditor.repaintCanvas();
}

void TDisplayToggles::actShowHideScaleExecute()
{
    FShowRuler = !FShowRuler;
    // Switching on takes a new start point; switching off leaves the old one, which the next
    // switch on replaces.
    if (FShowRuler) {
        FRulerFixed = true;
        const TSnapState& snap = FEditor.Snap();
        FRulerRealSt = snap.StickyExists()
                           ? snap.StickyPoint()
                           : FEditor.View().screenToReal(FEditor.Mouse().LastMousePos(), true);
    }
    FEditor.repaintCanvas();
}

void TDisplayToggles::fixRuler(const TPointF& start)
{
    if (!FShowRuler)
        return;
    FRulerFixed = true;
    FRulerRealSt = start;
}

void TDisplayToggles::setBackgroundMode(bool dark)
{
    // The mode, the colours and the palette are set before the host and the canvas are told, so
    // that what they read back is already the new state.
    FIsBlackBackgroundMode = dark;
    FBackgroundColors.setBackgroundColors(dark, FEditor.PalletList());
    FEditor.PalletList().setBackgroundMode(dark);
    FEditor.Host().updateActionStates();
    FEditor.Host().refreshControls();
    FEditor.Host().repaintPalletPanels();
    FEditor.repaintCanvas();
}

void TDisplayToggles::takeBackgroundColors()
{
    FBackgroundColors.setBackgroundColors(FIsBlackBackgroundMode, FEditor.PalletList());
}
