#pragma once

#include "drafting/dialogs/MoveCopyDialog.h"
#include "editor/ui/TranslatedDialog.h"

#include <QString>

class QCheckBox;
class QLabel;
class QPushButton;
class TExpressionNumberBox;

// "Move or copy to a set distance": the X and Y distance (Enter in a box evaluates the arithmetic
// typed there; an emptied box shows 0), whether to keep the originals, and a button that sets
// both distances to 0. Made once, so the controls keep their values between uses; its captions
// follow the language each time it shows, and it is as large as they need.
class TfrmMoveOrCopy : public TTranslatedDialog, public IMoveCopyDialog {
    Q_OBJECT
  public:
    explicit TfrmMoveOrCopy(TTranslate translate, QWidget* parent = nullptr);

    bool execute(TMoveCopyValues& values) override;

    TExpressionNumberBox* distanceX() const { return nbDistanceX; }
    TExpressionNumberBox* distanceY() const { return nbDistanceY; }
    QCheckBox* copyBox() const { return chkCopyInsteadOfMove; }
    QPushButton* resetButton() const { return btnMOC_reset_values; }

  private:
    TExpressionNumberBox* addDistanceBox(const char* name);

    TExpressionNumberBox* nbDistanceX = nullptr;
    TExpressionNumberBox* nbDistanceY = nullptr;
    QCheckBox* chkCopyInsteadOfMove = nullptr;
    QPushButton* btnMOC_reset_values = nullptr;
};
