/*
 * Puts its own number format and Enter handling in place of those of the Qt spin box. Text and
 * value are converted through numbertext in both directions. Enter evaluates the text here or,
 * once a commit handler is set, goes through commitTypedText, as does leaving the box after
 * typing.
 */
#include "editor/ui/ExpressionNumberBox.h"

#include "model/expressions/ExpressionParser.h"
#include "platform/NumberText.h"

#include <QKeyEvent>
#include <QLineEdit>

TExpressionNumberBox::TExpressionNumberBox(const QString& name, double min, double max, double step,
                                           int decimals, QWidget* parent)
    : QDoubleSpinBox(parent)
{
    setObjectName(name);
    setDecimals(decimals);
    setRange(min, max);
    setSingleStep(step);
}

void TExpressionNumberBox::selectAllOnClick()
{
    lineEdit()->installEventFilter(this);
}

QString TExpressionNumberBox::textFromValue(double value) const
{
    return numbertext::fixed(value, decimals());
}

double TExpressionNumberBox::valueFromText(const QString& text) const
{
    // Text that is not a plain number, such as "2+3", stands for the present value until it is
    // evaluated.
    return numbertext::parse(text).value_or(value());
}

QValidator::State TExpressionNumberBox::validate(QString& text, int& /*pos*/) const
{
    const std::optional<double> number = numbertext::parse(text);
    const bool inRange = number && *number >= minimum() && *number <= maximum();
    // Never Invalid, since Qt would then refuse the key. With a range of 0.5 to 5, "2" is
    // Acceptable, while "2*" and "7" are Intermediate.
    return inRange ? QValidator::Acceptable : QValidator::Intermediate;
}

// Left empty to keep the text as typed; the base class would remove the locale's group separators.
void TExpressionNumberBox::fixup(QString& /*text*/) const {}

void TExpressionNumberBox::setCommitHandler(TCommit commit)
{
    FCommit = std::move(commit);
    // The value changes when the text is committed, not with every key.
    setKeyboardTracking(false);
}

void TExpressionNumberBox::commitTypedText(bool entered)
{
    const QString text = cleanText();
    // Cleared before the handler runs, so that a loss of focus during it, to a message box for
    // instance, does not commit the same text again.
    lineEdit()->setModified(false);
    if (const std::optional<double> committed = FCommit(text, entered))
        setValue(*committed);
    else
        setValue(value()); // shows the value again in place of text that did not evaluate
}

void TExpressionNumberBox::focusOutEvent(QFocusEvent* event)
{
    // Done before the base class handles the event, as it may replace text it cannot accept with
    // the last value.
    if (FCommit && lineEdit()->isModified())
        commitTypedText(false);
    QDoubleSpinBox::focusOutEvent(event);
}

void TExpressionNumberBox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        QDoubleSpinBox::keyPressEvent(event);
        return;
    }
    if (FCommit) {
        commitTypedText(true);
        selectAll();
        event->accept();
        return;
    }
    const TExpressionParser parser(u'.', 2);
    // "1.5+2" gives 3.5; setValue clamps a result outside the range.
    setValue(parser.ParseExpressionToFloat(cleanText()).value.value_or(value()));
    selectAll();
    event->accept();
}

bool TExpressionNumberBox::eventFilter(QObject* watched, QEvent* event)
{
    // Selects on release because the press places the cursor, which would drop an earlier
    // selection.
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonRelease)
        lineEdit()->selectAll();
    return QDoubleSpinBox::eventFilter(watched, event);
}
