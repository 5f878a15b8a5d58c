#pragma once

#include "editor/ui/Captions.h"

#include <QDialog>

// A dialog that shows its controls in the program's language: it translates them
// (translateControls) right before it shows, from the lookup it was given, so it follows every
// switch of the language without listening for it, and then grows where its texts need more
// room than it has. Without a lookup it shows the captions it was built with. Its title follows
// the language too when asked (translateTitle); a dialog whose title is set per use leaves it.
class TTranslatedDialog : public QDialog {
    Q_OBJECT
  public:
    using QDialog::QDialog;

    void setTranslate(TTranslate translate) { FTranslate = std::move(translate); }
    // From now on the title shows the phrase of the dialog's object name at every show, the
    // present title where there is none.
    void translateTitle() { FEnglishTitle = windowTitle(); }

    void setVisible(bool visible) override;

  private:
    TTranslate FTranslate;
    QString FEnglishTitle; // empty while the title is not translated
};
