#include "drafting/ui/PlainNumberBox.h"

#include "platform/NumberText.h"

#include <QEvent>
#include <QLineEdit>

namespace {

// The arrow keys and the wheel change the value by this much.
constexpr double kStep = 10;

} // namespace

TPlainNumberBox::TPlainNumberBox(const QString& name, double min, double max, int decimals,
                                 QWidget* parent)
    : QDoubleSpinBox(parent)
{
    setObjectName(name);
    setDecimals(decimals);
    setRange(min, max);
    setSingleStep(kStep);
    lineEdit()->installEventFilter(this);
}

QString TPlainNumberBox::textFromValue(double value) const
{
    return numbertext::fixed(value, decimals());
}

double TPlainNumberBox::valueFromText(const QString& text) const
{
    return numbertext::parse(text).value_or(value());
}

QValidator::State TPlainNumberBox::validate(QString& text, int& /*pos*/) const
{
    const std::optional<double> number = numbertext::parse(text);
    const bool inRange = number && *number >= minimum() && *number <= maximum();
    return inRange ? QValidator::Acceptable : QValidator::Intermediate;
}

void TPlainNumberBox::fixup(QString& /*text*/) const {}

bool TPlainNumberBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonRelease)
        lineEdit()->selectAll();
    return QDoubleSpinBox::eventFilter(watched, event);
}
