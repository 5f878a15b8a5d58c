#pragma once

#include "editor/pallets/EditPalletDialogPort.h"
#include "editor/ui/TranslatedDialog.h"
#include "model/shape/DrawPallet.h"

#include <vector>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QDoubleSpinBox;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class TColorChooser;
class TPalletList;

// "Edit Line Settings": edits copies of the 40 line types one at a time (colour of the current
// background, thickness, dash, ignore at printing) with a sample drawn in the chosen pen. The
// editor's own entries change only when the dialog closes: OK writes the copies back, Default
// restores the built-in table, Cancel leaves them alone. The controls carry their component
// names as object names, which are also their translation keys.
class TfrmEditPallet : public TTranslatedDialog, public IEditPalletDialog {
    Q_OBJECT
  public:
    // Modal results of the three buttons.
    static constexpr int kResultOk = 1;
    static constexpr int kResultCancel = 2;
    static constexpr int kResultDefault = 5;

    explicit TfrmEditPallet(QWidget* parent = nullptr);

    // Copies the entries, chooses the selected one and shows the dialog modally; then applies
    // the result to `pallets`. The caller takes the pen from the selected entry again and
    // repaints after Ok and Default.
    TEditPalletResult editPallets(TPalletList& pallets) override;

    // Takes copies of the entries and chooses the first.
    void setPalletList(const std::vector<TDrawPallet>& pallets);
    // The copies as edited so far.
    const std::vector<TDrawPallet>& palletCopies() const { return FPalletList; }
    // Chooses the copy at index and loads it into the controls.
    void chooseLineType(int index);

  private:
    // The copy chosen in cmbLineTypeNum, or null.
    TDrawPallet* chosenPallet();
    // Fills the controls from the chosen copy.
    void loadChosenPallet();
    // Writes the controls into the chosen copy (unless the controls are being filled).
    void updatePallet(bool updateValues);
    // Shows the chooser's colour as R, G and B and as hex text.
    void updateColorValues();
    void updateChannelBoxes();
    void edColorEdited(const QString& text);

    std::vector<TDrawPallet> FPalletList;
    bool FUpdating = false;

    QComboBox* cmbLineTypeNum = nullptr;
    TColorChooser* ColorQuad1 = nullptr;
    QSpinBox* nbPaletteR = nullptr;
    QSpinBox* nbPaletteG = nullptr;
    QSpinBox* nbPaletteB = nullptr;
    QLineEdit* edColor = nullptr;
    QDoubleSpinBox* nbThickness = nullptr;
    QRadioButton* rbSolid = nullptr;
    QRadioButton* rbDash = nullptr;
    QRadioButton* rbDot = nullptr;
    QRadioButton* rbDashDot = nullptr;
    QRadioButton* rbDashDotDot = nullptr;
    QCheckBox* chkIgnoreInPrinting = nullptr;
    QWidget* pbExample = nullptr;
    QDialogButtonBox* buttons = nullptr;
};
