/*
 * Builds the options form once in the constructor and moves a TOptionsDialogValues in and out of
 * its controls. editOptions() makes the round trip: settings become dialog values, setValues()
 * shows them, the dialog runs modally, and on OK values() reads the controls for
 * acceptOptionsDialog(). Because edits stay in the controls until then, Cancel has nothing to
 * undo. A new option needs a control in the constructor and a line in both setValues() and
 * values(), or it is lost on the way.
 */
#include "editor/ui/OptionsDialog.h"

#include "editor/ui/ExpressionNumberBox.h"
#include "editor/ui/NamedWidgets.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Adds a captioned number box to a form and returns it as its Qt base type. Label and box are made
// without a parent; the form gives them to the group box it is installed on.
QDoubleSpinBox* addNumberRow(QFormLayout* form, const QString& labelName, const QString& labelText,
                             const QString& boxName, const TOptionsNumberRange& range)
{
    auto* label = new QLabel(labelText);
    label->setObjectName(labelName);
    auto* box = new TExpressionNumberBox(boxName, range.min, range.max, range.step, range.decimals);
    // The link is made by hand because QFormLayout sets a buddy by itself only when it is given
    // the label as text, and here the label needs an object name.
    label->setBuddy(box);
    form->addRow(label, box);
    return box;
}

// Returns a group box that has no layout yet. The caller passes it as the parent of a new layout,
// which installs that layout inside the box.
QGroupBox* newGroup(QLayout* layout, const QString& name, const QString& title)
{
    auto* group = new QGroupBox(title);
    group->setObjectName(name);
    layout->addWidget(group);
    return group;
}

} // namespace

// Groups appear in the order in which they are created here. Each control must exist before the
// setValues() call at the end, which uses them all.
TfrmOptions::TfrmOptions(QWidget* parent) : TTranslatedDialog(parent)
{
    setObjectName(QStringLiteral("frmOptions"));
    setWindowTitle(tr("Options"));
    auto* page = new QVBoxLayout(this);

    auto* pitchMode = new QVBoxLayout(
        newGroup(page, QStringLiteral("gbOP_DefaultPitchMode"), tr("Default Auto Stitching Mode")));
    auto* modeRow = new QHBoxLayout;
    auto* modeLabel = new QLabel(tr("Default Pitch Mode:"));
    modeLabel->setObjectName(QStringLiteral("lblOP_DefaultPitchMode"));
    rbAutoPitchAuto = new QRadioButton(tr("Auto Pitch"));
    rbAutoPitchAuto->setObjectName(QStringLiteral("rbAutoPitchAuto"));
    rbAutoPitchFixed = new QRadioButton(tr("Fixed Pitch"));
    rbAutoPitchFixed->setObjectName(QStringLiteral("rbAutoPitchFixed"));
    modeRow->addWidget(modeLabel);
    modeRow->addWidget(rbAutoPitchAuto);
    modeRow->addWidget(rbAutoPitchFixed);
    modeRow->addStretch();
    // Here the label and both radio buttons become children of the group box. Qt makes radio
    // buttons with the same parent exclusive, so checking one pitch mode unchecks the other
    // without a button group.
    pitchMode->addLayout(modeRow);
    chkForceFitLastPrick = addNamed<QCheckBox>(pitchMode, QStringLiteral("chkForceFitLastPrick"),
                                               tr("Force fit the last stitching hole to the end"));

    auto* pitch = new QFormLayout(newGroup(page, QStringLiteral("gbOP_AutoPitchParameters"),
                                           tr("Auto Pitch Related Parameters")));
    nbOP_AutoPitchPrecision = addNumberRow(
        pitch, QStringLiteral("lblOP_AutoPitchPrecision"), tr("Precision:"),
        QStringLiteral("nbOP_AutoPitchPrecision"), optionsranges::nbOP_AutoPitchPrecision);
    nbOP_AutoPitchSteps =
        addNumberRow(pitch, QStringLiteral("lblOP_AutoPitchSteps"), tr("Trial Count:"),
                     QStringLiteral("nbOP_AutoPitchSteps"), optionsranges::nbOP_AutoPitchSteps);
    nbOP_AutoPitchGapAllowance = addNumberRow(
        pitch, QStringLiteral("lblOP_AutoPitchGapAllowance"), tr("Gap Allowance"),
        QStringLiteral("nbOP_AutoPitchGapAllowance"), optionsranges::nbOP_AutoPitchGapAllowance);

    auto* autoSave =
        new QVBoxLayout(newGroup(page, QStringLiteral("gbOP_AutoSave"), tr("Auto Save")));
    chkUseAutoSave =
        addNamed<QCheckBox>(autoSave, QStringLiteral("chkUseAutoSave"),
                            tr("Save automatically when 5 seconds passed after the last edit."));

    auto* editing = new QVBoxLayout(
        newGroup(page, QStringLiteral("gbOP_EditOptions"), tr("Editing Related Options")));
    chkIncrementalSelection =
        addNamed<QCheckBox>(editing, QStringLiteral("chkIncrementalSelection"),
                            tr("Do not require holding CTRL key for multiple shape selection"));
    chkMentoriWithoutCtrl = addNamed<QCheckBox>(
        editing, QStringLiteral("chkMentoriWithoutCtrl"),
        tr("Allow multiple line selection without CTRL key for Beveling feature"));

    auto* calibration = new QFormLayout(
        newGroup(page, QStringLiteral("gbOP_PrintCalibration"), tr("Print Scale Calibration")));
    // Both axes use the same range, so a change to it applies to the horizontal and the vertical
    // length alike.
    nbPrintCalibrationX =
        addNumberRow(calibration, QStringLiteral("lblOP_ActualScaleLengthX"),
                     tr("Printed horizontal scale actual length:"),
                     QStringLiteral("nbPrintCalibrationX"), optionsranges::nbPrintCalibration);
    nbPrintCalibrationY =
        addNumberRow(calibration, QStringLiteral("lblOP_ActualScaleLengthY"),
                     tr("Printed vertical scale actual length:"),
                     QStringLiteral("nbPrintCalibrationY"), optionsranges::nbPrintCalibration);
    // The casts hold because addNumberRow() creates a TExpressionNumberBox each time and merely
    // returns it as a QDoubleSpinBox. They are unchecked, so if that function made another kind of
    // box, these calls would be undefined behaviour.
    static_cast<TExpressionNumberBox*>(nbPrintCalibrationX)->selectAllOnClick();
    static_cast<TExpressionNumberBox*>(nbPrintCalibrationY)->selectAllOnClick();
    auto* note = new QLabel(tr("Set both values to 100 mm first, print a page in portrait "
                               "orientation, then type in the lengths measured on the printed "
                               "scales."));
    note->setObjectName(QStringLiteral("lblOP_PrintCalibrationNote"));
    // Without wrapping, the whole note would be one line and would force the dialog to that width.
    // Added as a single widget, it spans the label and the field column.
    note->setWordWrap(true);
    calibration->addRow(note);

    auto* boxStitch = new QFormLayout(
        newGroup(page, QStringLiteral("gbOP_BoxStitchHelper"), tr("Box Stitch Helper")));
    nbBoxStitchDistance =
        addNumberRow(boxStitch, QStringLiteral("lblBoxStitchSearchDistance"),
                     tr("Distance to look for the box stitch pairing line candidates:"),
                     QStringLiteral("nbBoxStitchDistance"), optionsranges::nbBoxStitchDistance);

    auto* zoom = new QVBoxLayout(
        newGroup(page, QStringLiteral("gbOP_ZoomAndScroll"), tr("Zoom and Scroll")));
    chkOP_ReverseZoomDirection =
        addNamed<QCheckBox>(zoom, QStringLiteral("chkOP_ReverseZoomDirection"),
                            tr("Reverse mouse wheel zoom direction"));
    chkOP_ReverseKeyboardPanDirection =
        addNamed<QCheckBox>(zoom, QStringLiteral("chkOP_ReverseKeyboardPanDirection"),
                            tr("Reverse grid area moving direction by cursor keys"));

    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // accept() and reject() end the modal loop and supply the result that editOptions() tests.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    page->addWidget(buttons);

    // Gives the controls a defined state, so a dialog shown without editOptions() starts from the
    // default values.
    setValues(TOptionsDialogValues());
}

bool TfrmOptions::editOptions(TKV_Options& options, TSettingsControls& controls)
{
    // Reloads the controls on each call, so a dialog object can be used again: a box ticked before
    // Cancel shows its stored setting the next time.
    setValues(optionsToDialogValues(options));
    // Escape and closing the window also end here, since QDialog reports both as rejected.
    if (exec() != QDialog::Accepted)
        return false;
    // options and controls are both updated from one reading of the form.
    acceptOptionsDialog(values(), options, controls);
    return true;
}

void TfrmOptions::setValues(const TOptionsDialogValues& values)
{
    // Qt ignores unchecking the checked button of an exclusive pair. Going from auto to fixed, the
    // first line therefore does nothing, and the second checks the fixed button, which unchecks
    // the auto one. If both values were false, the earlier choice would stay.
    rbAutoPitchAuto->setChecked(values.rbAutoPitchAuto);
    rbAutoPitchFixed->setChecked(values.rbAutoPitchFixed);
    chkForceFitLastPrick->setChecked(values.chkForceFitLastPrick);
    // The number boxes clamp to their range and round to their decimals. A setting outside the
    // range is thus replaced by the nearest limit on OK, even when the user has not touched the
    // box.
    nbOP_AutoPitchPrecision->setValue(values.nbOP_AutoPitchPrecision);
    nbOP_AutoPitchSteps->setValue(values.nbOP_AutoPitchSteps);
    nbOP_AutoPitchGapAllowance->setValue(values.nbOP_AutoPitchGapAllowance);
    chkUseAutoSave->setChecked(values.chkUseAutoSave);
    chkIncrementalSelection->setChecked(values.chkIncrementalSelection);
    chkMentoriWithoutCtrl->setChecked(values.chkMentoriWithoutCtrl);
    nbPrintCalibrationX->setValue(values.nbPrintCalibrationX);
    nbPrintCalibrationY->setValue(values.nbPrintCalibrationY);
    nbBoxStitchDistance->setValue(values.nbBoxStitchDistance);
    chkOP_ReverseZoomDirection->setChecked(values.chkOP_ReverseZoomDirection);
    chkOP_ReverseKeyboardPanDirection->setChecked(values.chkOP_ReverseKeyboardPanDirection);
}

// The counterpart of setValues(): it reads the widgets afresh on each call and changes nothing.
TOptionsDialogValues TfrmOptions::values() const
{
    TOptionsDialogValues values;
    // Both flags are read separately, but the exclusive buttons let at most one of them be true.
    values.rbAutoPitchAuto = rbAutoPitchAuto->isChecked();
    values.rbAutoPitchFixed = rbAutoPitchFixed->isChecked();
    values.chkForceFitLastPrick = chkForceFitLastPrick->isChecked();
    values.nbOP_AutoPitchPrecision = nbOP_AutoPitchPrecision->value();
    values.nbOP_AutoPitchSteps = nbOP_AutoPitchSteps->value();
    values.nbOP_AutoPitchGapAllowance = nbOP_AutoPitchGapAllowance->value();
    values.chkUseAutoSave = chkUseAutoSave->isChecked();
    values.chkIncrementalSelection = chkIncrementalSelection->isChecked();
    values.chkMentoriWithoutCtrl = chkMentoriWithoutCtrl->isChecked();
    values.nbPrintCalibrationX = nbPrintCalibrationX->value();
    values.nbPrintCalibrationY = nbPrintCalibrationY->value();
    values.nbBoxStitchDistance = nbBoxStitchDistance->value();
    values.chkOP_ReverseZoomDirection = chkOP_ReverseZoomDirection->isChecked();
    values.chkOP_ReverseKeyboardPanDirection = chkOP_ReverseKeyboardPanDirection->isChecked();
    return values;
}
