#pragma once

#include "generators/ui/GeneratorForm.h"
#include "generators/watchband/WatchBand.h"

class IEditorHost;
class QPlainTextEdit;

// "Watch Band Wizard": the watch and wrist sizes, Calculate with its result lines, and Create,
// which is enabled only after Calculate and disabled again whenever a box changes.
class TfrmWatchWizard : public TGeneratorForm, public IWatchWizardDialog {
    Q_OBJECT
  public:
    TfrmWatchWizard(IEditorHost& host, TTranslate translate, QWidget* parent = nullptr);

    bool execute(TWatchWizardValues& values) override;

    QPushButton* calcButton() const { return btnWB_Calc; }
    QPushButton* createButton() const { return btnWB_Create; }
    TExpressionNumberBox* wristBox() const { return nbWristLength; }

  private:
    void readBoxes(TWatchWizardValues& values) const;
    void boxChanged();

    TTranslate FTranslate;
    TWatchWizardValues* FValues = nullptr;
    TExpressionNumberBox* nbWatchLength = nullptr;
    TExpressionNumberBox* nbBandWidthWatch = nullptr;
    TExpressionNumberBox* nbBandWidthBucke = nullptr;
    TExpressionNumberBox* nbBackleLen = nullptr;
    TExpressionNumberBox* nbWristLength = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* btnWB_Calc = nullptr;
    QPushButton* btnWB_Create = nullptr;
    QPushButton* btnWB_Close = nullptr;
};
