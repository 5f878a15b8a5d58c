#pragma once

#include "editor/ShiftState.h"
#include "editor/pallets/PalletList.h"

#include <QChar>

class TCanvasPainter;
class TEditor;

// The line-type palettes as the editor uses them: the 40 entries, the pen of new shapes taken
// from the selected entry, and the commands of the swatches, keys and the palette editor.
class TPallets {
  public:
    explicit TPallets(TEditor& editor) : FEditor(editor) {}

    TPalletList& list() { return FList; }
    const TPalletList& list() const { return FList; }
    // The pen of new shapes.
    const TDrawPen& pen() const { return FPen; }
    void takePenFromSelectedPallet();

    // A press on swatch `index`: with Ctrl its visibility flips; otherwise it becomes the pen
    // of new shapes and, unless the pressed tool keeps the selection's pens, the line type of
    // the selected shapes.
    void pbPalletMouseDown(int index, TShiftState shift);
    void pbPalletDblClick(int index);
    void selectPallet(int index);
    void togglePalletVisible(int index);
    void setAllPalletsVisible(bool visible);
    // Digit keys: '1' to '9' press swatches #1 to #9, '0' #10.
    void selectPalletByKey(QChar key, TShiftState shift);
    void changeOpacityOfSelected(bool up);
    void changeThicknessOfSelected(int delta);
    // The palette editor; after OK or Default the pen is taken again.
    void btnEditPaletteClick();

    // The banner that warns of a hidden selected entry while a tool draws with it.
    void addBanner(TCanvasPainter& painter) const;

  private:
    TEditor& FEditor;
    TPalletList FList;
    TDrawPen FPen{0, 1.0f, TStrokeDash::Solid};
};
