#pragma once

#include <QDoubleSpinBox>

// A number box that shows and reads '.'-decimal text whatever the desktop's locale, and leaves
// Enter and Esc to the dialog it sits in (they press OK and Cancel there). A click into it selects
// its whole text.
class TPlainNumberBox : public QDoubleSpinBox {
  public:
    TPlainNumberBox(const QString& name, double min, double max, int decimals,
                    QWidget* parent = nullptr);

  protected:
    QString textFromValue(double value) const override;
    double valueFromText(const QString& text) const override;
    QValidator::State validate(QString& text, int& pos) const override;
    void fixup(QString& text) const override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};
