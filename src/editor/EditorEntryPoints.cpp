// The editor's entry points that hand the window's events and commands on to the area that owns
// them.
#include "editor/Editor.h"

#include "editor/document/Document.h"
#include "editor/document/RecalcIntersectionsCommand.h"
#include "editor/keys/KeyRules.h"
#include "editor/language/Language.h"
#include "editor/layers/LayerCommands.h"
#include "editor/layers/LayerModes.h"
#include "editor/mouse/MouseDispatcher.h"
#include "editor/paint/CanvasPainter.h"
#include "editor/pallets/Pallets.h"
#include "editor/status/NumberBoxEdits.h"
#include "editor/status/StatusInfo.h"
#include "editor/view/DisplayToggles.h"
#include "editor/view/PanelVisibility.h"

// ---- the areas ----

const TShapeList& TEditor::PathList() const { return FDocument->PathList(); }
// Hands out the list itself, not a copy: what a caller changes through this reference changes the
// palettes the editor works with.
TPalletList& TEditor::PalletList() { return FPallets->list(); }
const TPalletList& TEditor::PalletList() const { return FPallets->list(); }
const QString& TEditor::LangID() const { return FLanguage->LangID(); }

// ---- document state and language ----

int TEditor::getNewID() { return FDocument->getNewID(); }
void TEditor::setChanged(bool value) { FDocument->setChanged(value); }

QString TEditor::translate(const QString& key, const QString& english) const
{
    return FLanguage->translate(key, english);
}

// ---- commands ----

void TEditor::actUndoExecute() { FDocument->undo(); }
void TEditor::actRedoExecute() { FDocument->redo(); }
// A free function takes the whole editor here, unlike undo and redo, which are methods of the
// document.
void TEditor::btnRecalcIntersectionsClick() { recalcIntersectionsCommand(*this); }

// ---- canvas ----

void TEditor::pboxPaint(TCanvas& canvas) const { FPainter->pboxPaint(canvas); }
// Painting the static layers and the overlays can be asked for separately. StaticRevision goes
// with the first of them: a caller that caches that picture can compare the number to learn
// whether it is stale.
void TEditor::paintStaticLayers(TCanvas& canvas) const { FPainter->paintStaticLayers(canvas); }
void TEditor::paintOverlays(TCanvas& canvas) const { FPainter->paintOverlays(canvas); }
quint64 TEditor::StaticRevision() const { return FPainter->StaticRevision(); }
// Use this one when the drawing or its display settings changed, and repaintOverlays when only the
// marks above the drawing did.
void TEditor::repaintCanvas() { FPainter->repaintCanvas(); }
void TEditor::repaintOverlays() { FPainter->repaintOverlays(); }

void TEditor::pboxMouseDown(TMouseButton button, TShiftState shift, float x, float y)
{
    FMouse->pboxMouseDown(button, shift, x, y);
}

void TEditor::pboxMouseUp(TMouseButton button, TShiftState shift, float x, float y)
{
    FMouse->pboxMouseUp(button, shift, x, y);
}

void TEditor::pboxDblClick() { FMouse->pboxDblClick(); }

void TEditor::pboxMouseWheel(TShiftState shift, int wheelDelta)
{
    // The wheel is handled first, so that the status line is worked out from the mouse position
    // and view as they stand afterwards. The event brings no position of its own, which is why the
    // last known one is read back from the mouse area.
    FMouse->pboxMouseWheel(shift, wheelDelta);
    FStatus->updateStatusLine(FMouse->LastMousePos().x, FMouse->LastMousePos().y);
}

bool TEditor::FormKeyDown(int key, QChar keyChar, TShiftState shift)
{
    // The result goes back to the caller unchanged; FormKeyUp has none to give.
    return FKeys->FormKeyDown(key, keyChar, shift);
}

void TEditor::FormKeyUp(int key, QChar keyChar, TShiftState shift)
{
    FKeys->FormKeyUp(key, keyChar, shift);
}

// ---- line-type palettes ----

void TEditor::pbPalletMouseDown(int index, TShiftState shift)
{
    FPallets->pbPalletMouseDown(index, shift);
}
void TEditor::pbPalletDblClick(int index) { FPallets->pbPalletDblClick(index); }
void TEditor::btnEditPaletteClick() { FPallets->btnEditPaletteClick(); }

// ---- display toggles, background and the panels around the canvas ----

void TEditor::actShowHideGridExecute() { FDisplay->actShowHideGridExecute(); }
void TEditor::actShowHideTracingsExecute() { FDisplay->actShowHideTracingsExecute(); }
void TEditor::actShowHideDimensionLinesExecute() { FDisplay->actShowHideDimensionLinesExecute(); }
void TEditor::actShowHideStitchingSimulatorExecute()
{
    FDisplay->actShowHideStitchingSimulatorExecute();
}
void TEditor::actShowHidePrintAreasExecute() { FDisplay->actShowHidePrintAreasExecute(); }
void TEditor::actShowHideScaleExecute() { FDisplay->actShowHideScaleExecute(); }
// Both background commands end in the same setter, so choosing the mode that is already on runs
// the full refresh again and does not toggle it.
void TEditor::actSetGridBackgroundBlackExecute() { FDisplay->setBackgroundMode(true); }
void TEditor::actSetGridBackgroundWhiteExecute() { FDisplay->setBackgroundMode(false); }
void TEditor::sbCloseTutorialPanelClick() { FPanels->sbCloseTutorialPanelClick(); }
void TEditor::sbCloseDemoPanelClick() { FPanels->sbCloseDemoPanelClick(); }
void TEditor::CalloutPanel1MouseEnter() { FPanels->CalloutPanel1MouseEnter(); }

// ---- layers ----

void TEditor::updateLayerList() { FLayers->updateLayerList(); }
// The command object lives for this one call, so nothing stored in its own members survives to the
// next layer event. State that must last belongs in the editor or in its areas, such as FLayers
// above.
void TEditor::lbLayersChange(int index) { TLayerCommands(*this).lbLayersChange(index); }
void TEditor::lbLayersChangeCheck(int index, bool checked)
{
    TLayerCommands(*this).lbLayersChangeCheck(index, checked);
}
void TEditor::lbLayersDblClick(int index) { TLayerCommands(*this).lbLayersDblClick(index); }
void TEditor::chkHighlightActiveLayerClick()
{
    TLayerCommands(*this).chkHighlightActiveLayerClick();
}

// ---- status line, shape info and number boxes ----

void TEditor::updateActionStates()
{
    // The selection labels are skipped while there is no document, so this may be called during
    // start-up before one has been created.
    if (FDocument)
        FStatus->updateSelectionLabels();
}

std::optional<double> TEditor::nbLineLengthKeyDown(const QString& boxName, const QString& text)
{
    // The leading :: selects the free function. Inside the class the plain name finds this member
    // first, and its parameter list does not accept the editor as an extra argument. An empty
    // optional from the function is passed on as it is.
    return ::nbLineLengthKeyDown(*this, boxName, text);
}

std::optional<double> TEditor::commitNumberBox(const QString& boxName, const QString& text)
{
    // Qualified for the same reason as in nbLineLengthKeyDown: the member of the same name hides
    // the free function.
    return ::commitNumberBox(*this, boxName, text);
}
