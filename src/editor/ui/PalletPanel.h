#pragma once

#include <QWidget>
#include <vector>

class TPalletList;
class TPalletSwatch;

// The palette bar `pnlPallet`: swatches #1 to #18 in the left column (`pnlPalletLeft`), #19
// to #36 in the right one (`pnlPalletRight`), each with its number label, and the four
// special line types #37 to #40 below them. Every swatch's hint names its entry. The panel
// forwards the swatches' presses and double clicks; the editor's palette list must outlive it.
class TPalletPanel : public QWidget {
    Q_OBJECT
  public:
    explicit TPalletPanel(const TPalletList& pallets, QWidget* parent = nullptr);

    // The swatch of entry index, or null.
    TPalletSwatch* swatch(int index) const;
    // Repaints every swatch (after a change of an entry, the selection or the background).
    void repaintPalletPanels();
    void setLineFactor(float factor);

    // "#01" to "#36", and the names of the four special entries.
    static QString swatchHint(int index);

  Q_SIGNALS:
    void swatchPressed(int index, Qt::KeyboardModifiers modifiers);
    void swatchDoubleClicked(int index);

  private:
    std::vector<TPalletSwatch*> m_swatches;
};
