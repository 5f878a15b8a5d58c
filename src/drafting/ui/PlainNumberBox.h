#pragma once

#include "editor/ui/ExpressionNumberBox.h"

// The '.'-decimal number box that leaves Enter and Esc to the dialog it sits in (they press OK
// and Cancel there) instead of evaluating typed arithmetic. A click into it selects its whole
// text.
class TPlainNumberBox : public TExpressionNumberBox {
  public:
    TPlainNumberBox(const QString& name, double min, double max, int decimals,
                    QWidget* parent = nullptr);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
};
