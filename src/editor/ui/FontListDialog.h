#pragma once

#include "editor/text/FontListDialogPort.h"
#include "editor/ui/TranslatedDialog.h"

class QComboBox;
class QPlainTextEdit;

// "Font List": the fonts the Text tab offers, one family per line, with a preview of the chosen
// one and a button that puts the installed families back. The preview text stays between
// openings.
class TfrmFontList : public TTranslatedDialog, public IFontListDialog {
    Q_OBJECT
  public:
    explicit TfrmFontList(QWidget* parent = nullptr);

    bool execute(TFontListValues& values) override;

    QPlainTextEdit* fontListBox() const { return memoFontList; }
    QComboBox* fontChoice() const { return cmbFontList; }
    QPlainTextEdit* previewBox() const { return memoPreviewText; }

  private:
    // The choice follows the list's non-empty lines.
    void memoFontListChange();
    void updatePreview();

    QPlainTextEdit* memoFontList = nullptr;
    QComboBox* cmbFontList = nullptr;
    QPlainTextEdit* memoPreviewText = nullptr;
    QStringList FSystemFonts;
};
