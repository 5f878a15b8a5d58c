/*
 * Asks how a length is to be compensated: not at all, by an actual length in mm, or by a ratio in
 * percent. execute() drives it: setValues() loads the caller's choice into the controls, the
 * dialog runs modally, and values() reads the controls back only after OK. The radio buttons share
 * one parent and so exclude one another, and rbNoAdjustmentChange() derives from them which number
 * box can be edited.
 */
#include "drafting/ui/LengthAdjustDialog.h"

#include "editor/Editor.h"
#include "editor/ui/ExpressionNumberBox.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

QLabel* newLabel(const QString& name, const QString& text, int pointSize, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    QFont font = label->font();
    font.setPointSize(pointSize);
    label->setFont(font);
    label->setWordWrap(true);
    return label;
}

} // namespace

TfrmLengthAdjustDialog::TfrmLengthAdjustDialog(TEditor& editor, QWidget* parent)
    : TTranslatedDialog(parent)
{
    setTranslate(editorTranslate(editor));
    setObjectName(QStringLiteral("frmLengthAdjustDialog"));
    setWindowTitle(QStringLiteral("Stretch Compensation"));
    translateTitle();
    QLabel* title = newLabel(QStringLiteral("lblLA_Title"),
                             QStringLiteral("Leather Length Compensation"), 18, this);
    QLabel* description =
        newLabel(QStringLiteral("lblLA_Description"),
                 QStringLiteral("Leather bent round a form stretches by a few percent. For "
                                "example, a 1.8 mm sheet wrapped round a can of 90 mm stretches "
                                "by about 1.5 %."),
                 14, this);

    rbNoAdjustment = new QRadioButton(QStringLiteral("No compensation necessary"), this);
    rbNoAdjustment->setObjectName(QStringLiteral("rbNoAdjustment"));
    rbUseLength = new QRadioButton(QStringLiteral("Specify the actual length:"), this);
    rbUseLength->setObjectName(QStringLiteral("rbUseLength"));
    rbUseRatio = new QRadioButton(QStringLiteral("Specify the strech ratio:"), this);
    rbUseRatio->setObjectName(QStringLiteral("rbUseRatio"));
    // Lengths run from 1 to 10000 mm in steps of 10, with two decimals. The box clamps and rounds
    // what setValues() gives it, so 123.456 comes back from values() as 123.46.
    nbLength = new TExpressionNumberBox(QStringLiteral("nbLength"), 1, 10000, 10, 2, this);
    nbLength->setSuffix(QStringLiteral(" mm"));
    nbLength->selectAllOnClick();
    // The rate is kept in percent, not as a fraction: 1.5 % is the value 1.5. Negative rates down
    // to -10 are accepted too.
    nbAdjustRate = new TExpressionNumberBox(QStringLiteral("nbAdjustRate"), -10, 10, 0.1, 2, this);
    nbAdjustRate->setSuffix(QStringLiteral(" %"));
    nbAdjustRate->selectAllOnClick();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("Button1"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("Button2"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* grid = new QGridLayout(this);
    grid->addWidget(title, 0, 0, 1, 2);
    grid->addWidget(description, 1, 0, 1, 2);
    grid->addWidget(rbNoAdjustment, 2, 0, 1, 2);
    grid->addWidget(rbUseLength, 3, 0);
    grid->addWidget(nbLength, 3, 1);
    grid->addWidget(rbUseRatio, 4, 0);
    grid->addWidget(nbAdjustRate, 4, 1);
    grid->addWidget(buttons, 5, 0, 1, 2);

    // Switching the choice fires toggled twice, once for the button that loses the check and once
    // for the one that gains it. The handler reads the state of the buttons afresh, so the second
    // run settles the result.
    for (QRadioButton* button : {rbNoAdjustment, rbUseLength, rbUseRatio})
        connect(button, &QRadioButton::toggled, this, [this] { rbNoAdjustmentChange(); });
    setValues(TLengthAdjustValues());
}

void TfrmLengthAdjustDialog::rbNoAdjustmentChange()
{
    nbLength->setEnabled(rbUseLength->isChecked());
    nbAdjustRate->setEnabled(rbUseRatio->isChecked());
}

void TfrmLengthAdjustDialog::setValues(const TLengthAdjustValues& values)
{
    using TMode = TLengthAdjustValues::TMode;
    // Qt ignores setChecked(false) on the checked button of an exclusive set; the setChecked(true)
    // among these three calls is what unchecks the old one. The calls therefore work in any order.
    rbNoAdjustment->setChecked(values.Mode == TMode::NoAdjustment);
    rbUseLength->setChecked(values.Mode == TMode::UseLength);
    rbUseRatio->setChecked(values.Mode == TMode::UseRatio);
    nbLength->setValue(values.nbLength);
    nbAdjustRate->setValue(values.nbAdjustRate);
    // When the mode is the one already shown, no button toggles, so the boxes are brought into
    // line here.
    rbNoAdjustmentChange();
}

TLengthAdjustValues TfrmLengthAdjustDialog::values() const
{
    using TMode = TLengthAdjustValues::TMode;
    TLengthAdjustValues values;
    values.Mode = rbUseLength->isChecked()  ? TMode::UseLength
                  : rbUseRatio->isChecked() ? TMode::UseRatio
                                            : TMode::NoAdjustment;
    // Both numbers are returned whatever the mode, so the one not in use survives to the next
    // call.
    values.nbLength = nbLength->value();
    values.nbAdjustRate = nbAdjustRate->value();
    return values;
}

bool TfrmLengthAdjustDialog::execute(TLengthAdjustValues& chosen)
{
    setValues(chosen);
    // Any ending but OK leaves the caller's values untouched.
    if (exec() != QDialog::Accepted)
        return false;
    chosen = values();
    return true;
}
