#pragma once

#include <QString>
#include <QWidget>
#include <functional>

class QAction;
class QToolButton;

// The row of command buttons at the top of the side bar: undo, redo, line symmetry, delete and
// view all. Each button shows and runs its action; the widths follow the language, since the
// captions differ in length.
class TRightButtonBar : public QWidget {
    Q_OBJECT
  public:
    explicit TRightButtonBar(QWidget* parent = nullptr);

    // Binds each button to the action of its name; a button whose action is missing stays
    // disabled.
    void bindActions(const std::function<QAction*(const QString&)>& actionByName);
    // The widths for the language code, each at least what the button's caption needs.
    void applyLanguage(const QString& langId);

  private:
    QToolButton* btnUndo = nullptr;
    QToolButton* BtnRedo = nullptr;
    QToolButton* btnLineSymmetry = nullptr;
    QToolButton* btnDelete = nullptr;
    QToolButton* btnResetView = nullptr;
};
