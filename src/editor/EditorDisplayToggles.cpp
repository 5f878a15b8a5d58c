// The View commands: what the canvas shows, and the dark or light background.
#include "editor/Editor.h"

#include "editor/EditorHost.h"

namespace {
// A function key reaches its command through the shortcut and the key handler alike.
constexpr qint64 kFunctionKeyRepeatMs = 400;
} // namespace

// The flag flips before the repaint because TEditor::repaintCanvas reads FShowGrid to decide
// whether to refresh FGridTick.
void TEditor::actShowHideGridExecute()
{
    FShowGrid = !FShowGrid;
    repaintCanvas();
}

void TEditor::actShowHideTracingsExecute()
{
    FControls.chkOpacity = !FControls.chkOpacity;
    FHost.refreshControls();
    repaintCanvas();
}

void TEditor::actShowHideDimensionLinesExecute()
{
    // A second call within 400 ms returns before the flip. Without this, one key press arriving by
    // both routes would toggle twice and change nothing.
    if (isRepeatedTooSoon(QStringLiteral("F5"), kFunctionKeyRepeatMs))
        return;
    FShowDimensionShapes = !FShowDimensionShapes;
    repaintCanvas();
}

void TEditor::actShowHideStitchingSimulatorExecute()
{
    if (isRepeatedTooSoon(QStringLiteral("F6"), kFunctionKeyRepeatMs))
        return;
    FOptions.FShowStitchPattern = !FOptions.FShowStitchPattern;
    // The check box mirrors the option, so both must change together before the widgets are
    // refreshed.
    FControls.chkShowStitchPattern = FOptions.FShowStitchPattern;
    FHost.refreshControls();
    repaintCanvas();
}

void TEditor::actShowHidePrintAreasExecute()
{
    if (isRepeatedTooSoon(QStringLiteral("F7"), kFunctionKeyRepeatMs))
        return;
    FShowPrintAreas = !FShowPrintAreas;
    repaintCanvas();
}

void TEditor::actShowHideScaleExecute()
{
    FShowRuler = !FShowRuler;
    if (FShowRuler) {
        FRulerFixed = true;
        // The ruler starts at the snap point if there is one, otherwise at the last mouse position
        // converted to drawing coordinates.
        FRulerRealSt = FStickyExists ? FStickyPoint : FView.screenToReal(FLastMousePos, true);
    }
    repaintCanvas();
}

void TEditor::setBackgroundMode(bool dark)
{
    // The flag, the background colours and the palette list change first, so that the host's
    // refreshes and the repaint below already find the new mode.
    FIsBlackBackgroundMode = dark;
    FBackgroundColors.setBackgroundColors(dark, FPalletList);
    FPalletList.setBackgroundMode(dark);
    FHost.updateActionStates();
    FHost.refreshControls();
    FHost.repaintPalletPanels();
    repaintCanvas();
}

void TEditor::sbCloseTutorialPanelClick()
{
    FControls.pnlTutorialVisible = false;
    FHost.refreshControls();
}

void TEditor::sbCloseDemoPanelClick()
{
    FControls.pnlOpenDemoAtStartupVisible = false;
    FHost.refreshControls();
}

void TEditor::CalloutPanel1MouseEnter()
{
    if (FControls.pnlRightVisible)
        return;
    FControls.CalloutPanel1Visible = false;
    FControls.pnlRightVisible = true;
    FHost.refreshControls();
}

// Pinned, a hidden bar comes back; unpinned, the bar gives way to the callout. After either change
// the next mouse move reaches the early return, so the widgets are not refreshed on every move.
void TEditor::updateSideBarOnCanvasMouseMove()
{
    if (FControls.chkPinSideBar && !FControls.pnlRightVisible) {
        FControls.CalloutPanel1Visible = false;
        FControls.pnlRightVisible = true;
    } else if (!FControls.chkPinSideBar && !FControls.CalloutPanel1Visible) {
        FControls.pnlRightVisible = false;
        FControls.CalloutPanel1Visible = true;
    } else {
        return;
    }
    FHost.refreshControls();
}
