#pragma once

#include "editor/ui/Captions.h"
#include "editor/ui/TranslatedDialog.h"
#include "generators/letterstamps/LetterStampPlanner.h"

class IEditorHost;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QTableWidget;
class TExpressionNumberBox;

// "Letter Stamp Simulator": the main page (text, stamp height, line gap, the set box with Add,
// Delete, Edit, Rename, Export, Import, Calculate and Create Frame, and the report) and the edit
// page (font name and the grid of letters, quantities and widths with Save, Save As and Close).
// Made once: the text and boxes keep their values between uses; the sets come from the planner.
class TfrmLetterStampSimulator : public TTranslatedDialog, public ILetterStampDialog {
    Q_OBJECT
  public:
    TfrmLetterStampSimulator(IEditorHost& host, TTranslate translate, QWidget* parent = nullptr);

    void execute(TLetterStampPlanner& planner) override;

    // For tests: the controls by their names.
    QPlainTextEdit* textBox() const { return memoText; }
    QPlainTextEdit* reportBox() const { return memoUsage; }
    QComboBox* setBox() const { return cmbLS_FontSet; }
    QTableWidget* grid() const { return sgrid; }
    QPushButton* button(const QString& name) const;
    QStackedWidget* pages() const { return FPages; }

  private:
    QString phrase(const char* key, const char* english) const;
    QPushButton* makeButton(QWidget* parent, const char* name, const char* english);
    void buildMainPage(QWidget* page);
    void buildEditPage(QWidget* page);
    void showSets(int selected);
    void updateButtons();
    void clearGrid(int rows);
    std::vector<TStampGridRow> gridRows() const;
    bool askFontSetName(const QString& current, QString& name);
    bool saveFile(const QString& path);
    void saveSet(bool saveAs);

    IEditorHost& FHost;
    TTranslate FTranslate;
    TLetterStampPlanner* FPlanner = nullptr;
    // The set being edited; -1 while a new one is made.
    int FEditingFontSet = -1;
    bool FIsModified = false;
    QStackedWidget* FPages = nullptr;
    QPlainTextEdit* memoText = nullptr;
    TExpressionNumberBox* nbLS_LetterHeight = nullptr;
    TExpressionNumberBox* nbLS_LineGap = nullptr;
    QComboBox* cmbLS_FontSet = nullptr;
    QPlainTextEdit* memoUsage = nullptr;
    QLineEdit* edFontName = nullptr;
    QTableWidget* sgrid = nullptr;
};
