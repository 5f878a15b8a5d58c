#pragma once

#include "drafting/boxstitch/LengthAdjust.h"
#include "editor/ui/TranslatedDialog.h"

class QRadioButton;
class TEditor;
class TExpressionNumberBox;

// "Stretch Compensation": whether the straight line of extracted holes is stretched, to an
// actual length or by a ratio. Made once; its controls keep the last choice for the next use, and
// its captions follow the language each time it shows.
class TfrmLengthAdjustDialog : public TTranslatedDialog, public ILengthAdjustDialog {
    Q_OBJECT
  public:
    explicit TfrmLengthAdjustDialog(TEditor& editor, QWidget* parent = nullptr);

    bool execute(TLengthAdjustValues& chosen) override;

    void setValues(const TLengthAdjustValues& values);
    TLengthAdjustValues values() const;

  private:
    // Each number box is enabled exactly while its radio button is checked.
    void rbNoAdjustmentChange();

    QRadioButton* rbNoAdjustment = nullptr;
    QRadioButton* rbUseLength = nullptr;
    QRadioButton* rbUseRatio = nullptr;
    TExpressionNumberBox* nbLength = nullptr;
    TExpressionNumberBox* nbAdjustRate = nullptr;
};
