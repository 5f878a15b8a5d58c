/*
 * Builds the export options dialog in code and moves a TExportChoices value into its controls and
 * back. execute() fills the controls, runs the dialog modally and writes the caller's choices only
 * when the user confirms. setChoices() and choices() mirror each other field by field, so a new
 * option needs a control in the constructor and a line in both.
 */
#include "exchange/ui/SVGExportOptionsDialog.h"

#include "editor/ui/ExpressionNumberBox.h"
#include "editor/ui/NamedWidgets.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TfrmSVGExportOptions::TfrmSVGExportOptions(QWidget* parent) : TTranslatedDialog(parent)
{
    setObjectName(QStringLiteral("frmSVGExportOptions"));
    setWindowTitle(QStringLiteral("SVG Export Options"));
    auto* page = new QVBoxLayout(this);

    auto* holes = new QGroupBox(tr("Stitching Holes Shape"));
    holes->setObjectName(QStringLiteral("gbSVG_StitchingHole"));
    page->addWidget(holes);
    auto* holeRows = new QVBoxLayout(holes);
    auto* shapeRow = new QHBoxLayout;
    shapeRow->addWidget(
        newNamed<QLabel>(QStringLiteral("lblSVG_HoleShape"), tr("Stitching hole shape:")));
    rbHole_AsIs = new QRadioButton(tr("Export as is"));
    rbHole_AsIs->setObjectName(QStringLiteral("rbHole_AsIs"));
    rbHole_AsDot = new QRadioButton(tr("Export as dots"));
    rbHole_AsDot->setObjectName(QStringLiteral("rbHole_AsDot"));
    shapeRow->addWidget(rbHole_AsIs);
    shapeRow->addWidget(rbHole_AsDot);
    shapeRow->addStretch();
    // The row's widgets get the group box as their parent here. Sharing that parent is what makes
    // the two radio buttons exclude each other, as no button group is used.
    holeRows->addLayout(shapeRow);
    auto* diameterRow = new QHBoxLayout;
    diameterRow->addWidget(newNamed<QLabel>(QStringLiteral("lblSVG_Diameter"), tr("Diameter:")));
    auto* diameter = new TExpressionNumberBox(QStringLiteral("nbSVGDotRadius"), 0.01, 3, 0.05, 2);
    diameter->selectAllOnClick();
    // Despite its name the box holds a diameter: setChoices() and choices() pass the value to and
    // from dotDiameter without halving or doubling it.
    nbSVGDotRadius = diameter;
    diameterRow->addWidget(nbSVGDotRadius);
    diameterRow->addWidget(newNamed<QLabel>(QStringLiteral("Label5"), tr("mm")));
    diameterRow->addStretch();
    holeRows->addLayout(diameterRow);
    auto* bladeNote = newNamed<QLabel>(
        QStringLiteral("lblSVG_BladeAsLine"),
        tr("If you want to export a stitching hole not a dot but as a line, please set the width "
           "of the blade to 0(zero)mm in the pricking iron toolbox then each stitching hole will "
           "be exported as a single line. "));
    bladeNote->setWordWrap(true);
    holeRows->addWidget(bladeNote);

    auto* options = new QGroupBox(tr("Export Options"));
    options->setObjectName(QStringLiteral("gbSVG_Options"));
    page->addWidget(options);
    auto* optionRows = new QVBoxLayout(options);
    chkSVG_Out_Text = addNamed<QCheckBox>(optionRows, QStringLiteral("chkSVG_Out_Text"),
                                          tr("Include text shapes to SVG/DXF"));
    chkSVG_Out_Template = addNamed<QCheckBox>(optionRows, QStringLiteral("chkSVG_Out_Template"),
                                              tr("Include repository templates to SVG/DXF"));
    chkSVGOPT_ExportOnlySelected =
        addNamed<QCheckBox>(optionRows, QStringLiteral("chkSVGOPT_ExportOnlySelected"),
                            tr("Export only the selected shapes to SVG/DXF."));
    chkSVGOPT_DoNotExportHiddenLineType =
        addNamed<QCheckBox>(optionRows, QStringLiteral("chkSVGOPT_DoNotExportHiddenLineType"),
                            tr("Do not export the shapes with hidden line type(s)."));
    chkDXFExportFlipY = addNamed<QCheckBox>(optionRows, QStringLiteral("chkDXFExportFlipY"),
                                            tr("Invert Y-Axis when exporting as DXF"));
    chkSVGOPT_DoNotOutputStrokeDash =
        addNamed<QCheckBox>(optionRows, QStringLiteral("chkSVGOPT_DoNotOutputStrokeDash"),
                            tr("Do not include stroke dash information in SVG export"));

    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    auto* exportButton = new QPushButton(tr("Export"));
    exportButton->setObjectName(QStringLiteral("Button1"));
    // Enter in the dialog triggers Export unless another button that can act as default has the
    // focus.
    exportButton->setDefault(true);
    auto* cancelButton = new QPushButton(tr("Cancel"));
    cancelButton->setObjectName(QStringLiteral("Button2"));
    buttonRow->addWidget(exportButton);
    buttonRow->addWidget(cancelButton);
    page->addLayout(buttonRow);
    // Both buttons just end exec() with a result; the controls are read afterwards, in execute().
    connect(exportButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    // Gives the controls the default choices, so choices() is meaningful even before the first
    // execute().
    setChoices(TExportChoices());
}

// On Cancel `choices` is untouched, but the controls keep what the user changed until the next
// setChoices().
bool TfrmSVGExportOptions::execute(const QString& caption, TExportChoices& choices)
{
    setWindowTitle(caption);
    // The dialog object is reused, so this also wipes out whatever an earlier, cancelled run left
    // in the controls.
    setChoices(choices);
    if (exec() != QDialog::Accepted)
        return false;
    // The parameter hides the method of the same name, hence `this->`.
    choices = this->choices();
    return true;
}

void TfrmSVGExportOptions::setChoices(const TExportChoices& choices)
{
    // Both buttons must be set. Qt ignores unchecking the checked button of an exclusive pair, so
    // going from dots to "as is" works through the second line: checking rbHole_AsIs is what
    // clears rbHole_AsDot. Going to dots, the first line already clears the other button and the
    // second changes nothing.
    rbHole_AsDot->setChecked(choices.holesAsDots);
    rbHole_AsIs->setChecked(!choices.holesAsDots);
    // The spin box limits the value to its range and rounds it to its decimals, so choices() may
    // return a slightly different diameter than the one given here.
    nbSVGDotRadius->setValue(double(choices.dotDiameter));
    chkSVG_Out_Text->setChecked(choices.withTextShapes);
    chkSVG_Out_Template->setChecked(choices.withTemplates);
    chkSVGOPT_ExportOnlySelected->setChecked(choices.onlySelected);
    // The box is worded as a negative and so is the field: checked means that shapes with hidden
    // line types are left out.
    chkSVGOPT_DoNotExportHiddenLineType->setChecked(choices.skipHiddenLineTypes);
    chkDXFExportFlipY->setChecked(choices.dxfInvertY);
    chkSVGOPT_DoNotOutputStrokeDash->setChecked(choices.noStrokeDash);
}

// Reads the current state of the controls, whether or not the dialog was shown or confirmed.
TExportChoices TfrmSVGExportOptions::choices() const
{
    TExportChoices c;
    c.holesAsDots = rbHole_AsDot->isChecked();
    c.dotDiameter = float(nbSVGDotRadius->value());
    c.withTextShapes = chkSVG_Out_Text->isChecked();
    c.withTemplates = chkSVG_Out_Template->isChecked();
    c.onlySelected = chkSVGOPT_ExportOnlySelected->isChecked();
    c.skipHiddenLineTypes = chkSVGOPT_DoNotExportHiddenLineType->isChecked();
    c.dxfInvertY = chkDXFExportFlipY->isChecked();
    c.noStrokeDash = chkSVGOPT_DoNotOutputStrokeDash->isChecked();
    return c;
}
