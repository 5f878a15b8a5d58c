/*
 * Asks for the watch and wrist sizes and lets the user accept only a calculation that fits them.
 * execute lends the caller's values to the dialog through FValues. Calculate reads the boxes into
 * them and runs calculateWatchBand, and a later change in a box withdraws that result through
 * boxChanged.
 */
#include "generators/ui/WatchWizardDialog.h"

#include "editor/ui/ExpressionNumberBox.h"
#include "editor/ui/GuardedCall.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>

TfrmWatchWizard::TfrmWatchWizard(IEditorHost& host, TTranslate translate, QWidget* parent)
    : TGeneratorForm(QStringLiteral("frmWatchWizard"), QStringLiteral("Watch Band Wizard"), parent),
      FTranslate(std::move(translate))
{
    setTranslate(FTranslate);
    nbWatchLength =
        addNumberRow("lblWB_WatchLen", "Watch Body Length:", "nbWatchLength", 10, 10000, 2);
    nbBandWidthWatch =
        addNumberRow("lblWB_LugInnerWidth", "Watch lug inner width:", "nbBandWidthWatch", 5, 40, 2);
    nbBandWidthBucke =
        addNumberRow("lblWB_BuckleInnerWidth", "Backle inner width:", "nbBandWidthBucke", 5, 40, 2);
    nbBackleLen =
        addNumberRow("lblWB_BuckleInnerLen", "Backle inner length:", "nbBackleLen", 1, 40, 2);
    nbWristLength = addNumberRow("lblWB_WristCircumference",
                                 "Wrist Circumference:", "nbWristLength", 50, 300, 2);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    FGrid->addWidget(Memo1, FRow++, 0, 1, 2);

    btnWB_Calc = addButton("btnWB_Calc", "Calculate");
    btnWB_Create = addButton("btnWB_Create", "Create");
    btnWB_Close = addButton("btnWB_Close", "Close");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnWB_Calc);
    buttons->addStretch();
    buttons->addWidget(btnWB_Create);
    buttons->addWidget(btnWB_Close);
    FGrid->addLayout(buttons, FRow++, 0, 1, 2);

    connectGuarded(btnWB_Calc, &QPushButton::clicked, this, host, [this] {
        if (!FValues)
            return;
        readBoxes(*FValues);
        calculateWatchBand(*FValues);
        // calculateWatchBand appends to these lines, so the totals of earlier calculations stay in
        // view.
        Memo1->setPlainText(FValues->Memo1.join(u'\n'));
        btnWB_Create->setEnabled(FValues->IsCalculated);
    });
    connect(btnWB_Create, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnWB_Close, &QPushButton::clicked, this, &QDialog::reject);
    for (TExpressionNumberBox* box :
         {nbWatchLength, nbBandWidthWatch, nbBandWidthBucke, nbBackleLen, nbWristLength})
        connect(box, &QDoubleSpinBox::valueChanged, this, &TfrmWatchWizard::boxChanged);
}

// Copies only the sizes; the calculated lengths and IsCalculated are left as they are.
void TfrmWatchWizard::readBoxes(TWatchWizardValues& values) const
{
    values.nbWatchLength = nbWatchLength->value();
    values.nbBandWidthWatch = nbBandWidthWatch->value();
    values.nbBandWidthBucke = nbBandWidthBucke->value();
    values.nbBackleLen = nbBackleLen->value();
    values.nbWristLength = nbWristLength->value();
}

void TfrmWatchWizard::boxChanged()
{
    // Lengths calculated for other sizes must not be drawn with these.
    if (FValues)
        FValues->IsCalculated = false;
    btnWB_Create->setEnabled(false);
}

bool TfrmWatchWizard::execute(TWatchWizardValues& values)
{
    // setValue sends valueChanged when it changes a box, and boxChanged would then clear
    // IsCalculated in the caller's values. FValues therefore stays null until the boxes are
    // filled.
    FValues = nullptr;
    translateTitle(FTranslate);
    nbWatchLength->setValue(values.nbWatchLength);
    nbBandWidthWatch->setValue(values.nbBandWidthWatch);
    nbBandWidthBucke->setValue(values.nbBandWidthBucke);
    nbBackleLen->setValue(values.nbBackleLen);
    nbWristLength->setValue(values.nbWristLength);
    Memo1->setPlainText(values.Memo1.join(u'\n'));
    // This must come after the boxes are filled, because boxChanged disables the button whenever
    // one of them changes.
    btnWB_Create->setEnabled(values.IsCalculated);
    FValues = &values;
    const bool ok = exec() == QDialog::Accepted;
    FValues = nullptr;
    // The sizes are kept after Close as well, so the next run can start from them; the return
    // value alone tells whether to create the shapes.
    readBoxes(values);
    return ok && values.IsCalculated;
}
