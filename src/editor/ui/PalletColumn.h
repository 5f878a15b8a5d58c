#pragma once

#include "editor/ui/SidePanel.h"

class QRadioButton;
class TPalletPanel;

// The palette in the side bar: the 40 swatches, "Edit Palette", and the black and white
// background switches below them (pnlBW).
class TPalletColumn : public TSidePanel {
    Q_OBJECT
  public:
    using TSidePanel::TSidePanel;

    TSidePanelPlace place() const override { return TSidePanelPlace::PaletteColumn; }
    void bind(TEditor& editor) override;
    void refresh() override;
    void palletsChanged() override;

    TPalletPanel* pallets() const { return pnlPallet; }

  private:
    TEditor* FEditor = nullptr;
    TPalletPanel* pnlPallet = nullptr;
    QRadioButton* rbBlackBG = nullptr;
    QRadioButton* rbWhiteBG = nullptr;
};
