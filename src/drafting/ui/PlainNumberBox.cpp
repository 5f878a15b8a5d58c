#include "drafting/ui/PlainNumberBox.h"

namespace {

// The arrow keys and the wheel change the value by this much.
constexpr double kStep = 10;

} // namespace

TPlainNumberBox::TPlainNumberBox(const QString& name, double min, double max, int decimals,
                                 QWidget* parent)
    : TExpressionNumberBox(name, min, max, kStep, decimals, parent)
{
    selectAllOnClick();
}

void TPlainNumberBox::keyPressEvent(QKeyEvent* event)
{
    QDoubleSpinBox::keyPressEvent(event);
}
