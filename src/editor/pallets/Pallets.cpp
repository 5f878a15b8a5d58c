/*
 * Carries out the palette commands: presses on swatches and digit keys, showing and hiding
 * entries, steps of opacity and thickness, and the palette dialog. FList holds the selected entry
 * and FPen a copy of its pen, so a command that selects another entry or may change the selected
 * one has to refresh FPen. Shape changes go through a TDocumentEdit local to the command, which is
 * told `restyled` only when something changed and is then committed.
 */
#include "editor/pallets/Pallets.h"

#include "editor/DialogPorts.h"
#include "editor/Editor.h"
#include "editor/EditorHost.h"
#include "editor/document/Document.h"
#include "editor/document/DocumentEdit.h"
#include "editor/paint/CanvasPainter.h"
#include "editor/pallets/EditPalletDialogPort.h"
#include "editor/pallets/PalletSelectionEdits.h"

// Registers a function instead of a fixed text, so the warning follows the selection, the
// visibility and the pressed tool at the time of each call. The function holds `this` and a
// reference to the editor, so both must outlive its use by the painter.
void TPallets::addBanner(TCanvasPainter& painter) const
{
    const TEditor& editor = FEditor;
    painter.addBanner(bannerrank::HiddenPallet,
                      {0xFFFF0000, 6, [this, &editor] {
                           const TDrawPallet* selected = FList.getSelectedPallet();
                           if (!selected || selected->IsVisible() ||
                               !editor.Tools().pressed().traits().WarnsOfHiddenPallet)
                               return QString();
                           return editor.translate(
                               QStringLiteral("palletIsNotVisible"),
                               QStringLiteral("Warning: The selected line palette is set as "
                                              "invisible."));
                       }});
}

// With no entry selected the pen stays as it was.
void TPallets::takePenFromSelectedPallet()
{
    if (const TDrawPallet* selected = FList.getSelectedPallet())
        FPen = penOf(*selected);
}

void TPallets::pbPalletMouseDown(int index, TShiftState shift)
{
    if (!FList.isValidIndex(index))
        return;
    // This branch returns before selectPallet, so a Ctrl press changes neither the selected entry
    // nor the pen.
    if (shift.testFlag(TShiftStateFlag::Ctrl)) {
        togglePalletVisible(index);
        return;
    }
    selectPallet(index);
    TDocumentEdit edit(FEditor.Document());
    // The tool's trait is tested first, so with a tool that keeps the pens applyPalletToSelected
    // is not called and the edit stays empty.
    if (!FEditor.Tools().pressed().traits().KeepsSelectionPens &&
        applyPalletToSelected(edit, FList, index)) {
        // Goes through all shapes, not just the changed ones: stitching holes and shapes that
        // already had this pen were passed over and would otherwise stay selected.
        for (const TKV_Path* shape : FEditor.PathList().shapes())
            edit.mark(shape->ID())->SetSelected(false);
        edit.restyled();
    }
    // A repaint is due even when no shape changed, because the newly selected entry can bring up
    // or end the banner for hidden entries.
    if (!edit.commit())
        FEditor.repaintCanvas();
}

void TPallets::pbPalletDblClick(int)
{
    // The press before the double click has selected the clicked entry.
    togglePalletVisible(FList.getSelectedPalletIndex());
}

void TPallets::selectPallet(int index)
{
    FPen = FList.selectPallet(index);
    FEditor.Host().repaintPalletPanels();
}

void TPallets::togglePalletVisible(int index)
{
    if (!FList.togglePalletVisible(index))
        return;
    FEditor.Host().repaintPalletPanels();
    FEditor.repaintCanvas();
}

// The list selects #1 again as part of this call, so the pen must be taken from its result.
void TPallets::setAllPalletsVisible(bool visible)
{
    FPen = FList.setAllPalletsVisible(visible);
    FEditor.Host().repaintPalletPanels();
}

// The shift state is passed on, so Ctrl with a digit flips the visibility just as Ctrl with a
// click does.
void TPallets::selectPalletByKey(QChar key, TShiftState shift)
{
    const int index = TPalletList::palletIndexOfDigitKey(key);
    if (index >= 0)
        pbPalletMouseDown(index, shift);
}

void TPallets::changeOpacityOfSelected(bool up)
{
    TDocumentEdit edit(FEditor.Document());
    // The leading :: is needed: without it the name finds this one-argument member instead of the
    // free function.
    if (::changeOpacityOfSelected(edit, up))
        edit.restyled();
    edit.commit();
}

void TPallets::changeThicknessOfSelected(int delta)
{
    TDocumentEdit edit(FEditor.Document());
    if (::changeThicknessOfSelected(edit, delta))
        edit.restyled();
    edit.commit();
}

void TPallets::btnEditPaletteClick()
{
    // The dialog changes the entries only on OK or Default; shapes keep their own pens.
    IEditPalletDialog* dialog = FEditor.Dialogs().find<IEditPalletDialog>();
    if (!dialog || dialog->editPallets(FList) == TEditPalletResult::Cancel)
        return;
    // FPen is a copy and would keep the old values after the dialog has changed the selected
    // entry.
    takePenFromSelectedPallet();
    FEditor.Host().repaintPalletPanels();
    FEditor.repaintCanvas();
}
