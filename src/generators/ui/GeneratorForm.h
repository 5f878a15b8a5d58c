#pragma once

#include "editor/ui/TranslatedDialog.h"

class QCheckBox;
class QGridLayout;
class QPushButton;
class TExpressionNumberBox;

// A generator dialog laid out as rows of captions and controls: each caption is marked for
// translation by its object name, and the window title is the phrase of the form's own name.
class TGeneratorForm : public TTranslatedDialog {
    Q_OBJECT
  public:
    TGeneratorForm(const QString& formName, const QString& caption, QWidget* parent);

  protected:
    // A caption in column 0 and a number box in column 1 of the next row.
    TExpressionNumberBox* addNumberRow(const char* labelName, const char* english,
                                       const char* boxName, double min, double max, int decimals);
    QCheckBox* addCheckRow(const char* name, const char* english);
    QPushButton* addButton(const char* name, const char* english);
    // The window title in the program's language; call before showing.
    void translateTitle(const TTranslate& translate);

    QGridLayout* FGrid = nullptr;
    int FRow = 0;

  private:
    QString FFormName;
    QString FCaption;
};
