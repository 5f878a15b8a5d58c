#pragma once

#include <QDoubleSpinBox>
#include <functional>
#include <optional>

// A number box whose text is '.'-decimal whatever the desktop's locale, and that evaluates the
// arithmetic typed into it when Enter is pressed (Enter does not also press the dialog's
// default button). Text that does not evaluate leaves the value as it was.
class TExpressionNumberBox : public QDoubleSpinBox {
  public:
    TExpressionNumberBox(const QString& name, double min, double max, double step, int decimals,
                         QWidget* parent = nullptr);

    // A click into the box selects its whole text.
    void selectAllOnClick();
    // Hands the typed text to `commit` on Enter (entered true) and when the box loses the focus
    // after typing (entered false), in place of evaluating it here; `commit` returns the value
    // the box is to show, or nothing to keep the one it has. Typing alone commits nothing.
    using TCommit = std::function<std::optional<double>(const QString& text, bool entered)>;
    void setCommitHandler(TCommit commit);

  protected:
    QString textFromValue(double value) const override;
    double valueFromText(const QString& text) const override;
    // Any text may be typed; only a plain number within the range is taken as it is typed.
    QValidator::State validate(QString& text, int& pos) const override;
    void fixup(QString& text) const override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void commitTypedText(bool entered);

    TCommit FCommit;
};
