// The line-type palettes as commands of the editor: swatch presses, visibility, the pen of new
// shapes and the palette editor.
#include "editor/Editor.h"

#include "editor/EditorHost.h"
#include "editor/pallets/PalletSelectionEdits.h"

namespace {

// Tools during which a swatch press only chooses the pen of what they make.
bool toolKeepsSelectionPens(const QString& tool)
{
    return tool == QLatin1String("sbStitch") || tool == QLatin1String("sbOffset") ||
           tool == QLatin1String("sbBackdrop");
}

void deselectAllShapes(TShapeList& shapes)
{
    for (const auto& shape : shapes.shapes())
        shape->SetSelected(false);
}

} // namespace

void TEditor::pbPalletMouseDown(int index, TShiftState shift)
{
    if (!FPalletList.isValidIndex(index))
        return;
    if (shift.testFlag(TShiftStateFlag::Ctrl)) {
        togglePalletVisible(index);
        return;
    }
    selectPallet(index);
    if (!toolKeepsSelectionPens(FControls.pressedTool) &&
        applyPalletToSelected(PathList(), FPalletList, index)) {
        deselectAllShapes(PathList());
        takeUndoSnapshot();
    }
    repaintCanvas();
}

void TEditor::pbPalletDblClick(int)
{
    // The press before the double click has selected the clicked entry.
    togglePalletVisible(FPalletList.getSelectedPalletIndex());
}

void TEditor::selectPallet(int index)
{
    takePen(FPalletList.selectPallet(index));
    FHost.repaintPalletPanels();
}

void TEditor::togglePalletVisible(int index)
{
    if (!FPalletList.togglePalletVisible(index))
        return;
    FHost.repaintPalletPanels();
    repaintCanvas();
}

void TEditor::setAllPalletsVisible(bool visible)
{
    takePen(FPalletList.setAllPalletsVisible(visible));
    FHost.repaintPalletPanels();
}

void TEditor::selectPalletByKey(QChar key, TShiftState shift)
{
    const int index = TPalletList::palletIndexOfDigitKey(key);
    if (index >= 0)
        pbPalletMouseDown(index, shift);
}

void TEditor::changeOpacityOfSelected(bool up)
{
    if (::changeOpacityOfSelected(PathList(), up)) {
        takeUndoSnapshot();
        repaintCanvas();
    }
}

void TEditor::changeThicknessOfSelected(int delta)
{
    if (::changeThicknessOfSelected(PathList(), delta))
        takeUndoSnapshot();
    repaintCanvas();
}

void TEditor::btnEditPaletteClick()
{
    // The dialog changes the entries only on OK or Default; shapes keep their own pens.
    if (!FHost.showDialog(QStringLiteral("TfrmEditPallet")))
        return;
    takePenFromSelectedPallet();
    FHost.repaintPalletPanels();
    repaintCanvas();
}

TShapeStrokeContext TEditor::shapeStrokeContext() const
{
    TShapeStrokeContext context;
    context.IsPrinting = FIsPrinting;
    context.IsPrintPreviewing = FIsPrintPreviewing;
    context.PrintInColor = FOptions.FPrintInColor;
    context.PrintThicknessFactor = FPrintLineFactor;
    context.Color_Centerline = FBackgroundColors.Color_Centerline;
    context.SelectionColor = FBackgroundColors.StrokeDefs.SelectionColor;
    return context;
}
