#pragma once

#include "editor/ui/Captions.h"

#include <QDialog>

// A dialog that shows its controls in the program's language: it translates them
// (translateControls) right before it shows, from the lookup it was given, so it follows every
// switch of the language without listening for it, and then grows where its texts need more
// room than it has. Without a lookup it shows the captions it was built with.
class TTranslatedDialog : public QDialog {
    Q_OBJECT
  public:
    using QDialog::QDialog;

    void setTranslate(TTranslate translate) { FTranslate = std::move(translate); }

    void setVisible(bool visible) override;

  private:
    TTranslate FTranslate;
};
