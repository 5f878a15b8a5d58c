/*
 * Runs the options dialog modally and checks how its controls and the stored options are
 * exchanged. A zero timer, queued before the dialog opens, makes the edits and presses a button
 * from inside the dialog's own event loop; editOptions() then returns whether the edits were
 * accepted. The cases cover writing back on OK, leaving everything alone on Cancel, and number
 * boxes that evaluate small expressions and keep the decimal point under a locale that uses a
 * comma.
 */
#include "editor/ui/OptionsDialog.h"
#include "common/TestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Gives null when no number box has that object name. The callers use the result at once, so the
// name must match the dialog's exactly.
QDoubleSpinBox* numberBox(const TfrmOptions& dialog, const char* name)
{
    return dialog.findChild<QDoubleSpinBox*>(QString::fromLatin1(name));
}

// Types `text` into the box and presses Enter.
void enterText(QDoubleSpinBox* box, const QString& text)
{
    // The text replaces the content of the box's inner line edit in one go, but the key event goes
    // to the box itself, whose handling of Enter is under test.
    box->findChild<QLineEdit*>()->setText(text);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(box, &press);
}

// Runs `edit` once the dialog is shown modally, then presses `button`.
bool runDialog(TfrmOptions& dialog, TKV_Options& options, TSettingsControls& controls,
               const std::function<void()>& edit, QDialogButtonBox::StandardButton button)
{
    // The lambda holds references to this function's arguments. They stay valid because
    // editOptions() below does not return before the dialog is closed; the dialog as context drops
    // the call if it is destroyed first.
    QTimer::singleShot(0, &dialog, [&] {
        edit();
        dialog.findChild<QDialogButtonBox*>()->button(button)->click();
    });
    return dialog.editOptions(options, controls);
}

} // namespace

TEST(OptionsDialogTest, OkWritesTheEditedControlsBack)
{
    TfrmOptions dialog;
    TKV_Options options;
    // Values unlike each other, set before the dialog opens, so the first checks inside it show
    // that the options were loaded into the right boxes.
    options.FAutoPitchSteps = 20;
    options.FPrintCalibration = {99.0f, 101.0f};
    TSettingsControls controls;
    bool openAfterEnter = false;
    double stepsAfterBadText = 0.0;
    const bool ok = runDialog(
        dialog, options, controls,
        [&] {
            EXPECT_EQ(numberBox(dialog, "nbOP_AutoPitchSteps")->value(), 20.0);
            EXPECT_EQ(numberBox(dialog, "nbPrintCalibrationX")->value(), 99.0);
            dialog.findChild<QCheckBox*>("chkUseAutoSave")->setChecked(true);
            dialog.findChild<QRadioButton*>("rbAutoPitchFixed")->setChecked(true);
            QDoubleSpinBox* steps = numberBox(dialog, "nbOP_AutoPitchSteps");
            // The expression gives 3 * 4 = 12. The incomplete "3*" that follows has no value, so
            // the box must go back to 12 instead of 0 or 3.
            enterText(steps, "3*(2+2)");
            openAfterEnter = dialog.isVisible();
            enterText(steps, "3*");
            stepsAfterBadText = steps->value();
            // Above the box's maximum, so the option ends up as 1000.
            enterText(numberBox(dialog, "nbBoxStitchDistance"), "2000");
        },
        QDialogButtonBox::Ok);

    EXPECT_TRUE(ok);
    EXPECT_TRUE(openAfterEnter) << "Enter in a number box must not close the dialog";
    EXPECT_EQ(stepsAfterBadText, 12.0);
    EXPECT_EQ(options.FAutoPitchSteps, 12);
    EXPECT_TRUE(options.FUseAutoSave);
    // One radio button feeds two places: the stored default and the control state of the running
    // editor.
    EXPECT_TRUE(options.FIsFixedPitchDefault);
    EXPECT_TRUE(controls.rbFixedPitch);
    EXPECT_EQ(options.FBoxStitchDistance, 1000.0f);
    // Loading and writing back boxes nobody touched must return the same floats, without rounding
    // drift.
    EXPECT_TRUE(options.FPrintCalibration.isExactly({99.0f, 101.0f}));
}

TEST(OptionsDialogTest, CancelChangesNothing)
{
    TfrmOptions dialog;
    TKV_Options options;
    TSettingsControls controls;
    const bool ok = runDialog(
        dialog, options, controls,
        [&] {
            dialog.findChild<QCheckBox*>("chkIncrementalSelection")->setChecked(true);
            dialog.findChild<QRadioButton*>("rbAutoPitchFixed")->setChecked(true);
            // A valid entry, confirmed with Enter, so the number box already holds 0.05 when
            // Cancel is pressed. The options must still have their initial 0.001.
            enterText(numberBox(dialog, "nbOP_AutoPitchPrecision"), "0.05");
        },
        QDialogButtonBox::Cancel);

    EXPECT_FALSE(ok);
    EXPECT_FALSE(options.FIncrementalSelectionMode);
    EXPECT_FALSE(options.FIsFixedPitchDefault);
    EXPECT_EQ(options.FAutoPitchPrecision, 0.001f);
    EXPECT_FALSE(controls.rbFixedPitch);
}

TEST(OptionsDialogTest, NumbersUseAPointWhateverTheLocale)
{
    // A default-constructed QLocale is the current default, kept here because setDefault() changes
    // it for the whole process and later tests would inherit German number formats.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    {
        // The inner block destroys the dialog before the locale is put back. The checks in it are
        // EXPECTs, so a failing one still reaches the restoring line.
        TfrmOptions dialog;
        TOptionsDialogValues values;
        values.nbBoxStitchDistance = 1234.5; // clamped to 1000
        values.nbPrintCalibrationX = 99.5;
        dialog.setValues(values);
        // The texts also fix the number of decimals: two for the calibration and one for the
        // stitch distance.
        EXPECT_EQ(numberBox(dialog, "nbPrintCalibrationX")->text(), "99.50");
        EXPECT_EQ(numberBox(dialog, "nbBoxStitchDistance")->text(), "1000.0");
        QDoubleSpinBox* gap = numberBox(dialog, "nbOP_AutoPitchGapAllowance");
        // 0.5 / 2 = 0.25; the point must be read as a decimal sign and written back as one.
        enterText(gap, "0.5/2");
        EXPECT_EQ(gap->value(), 0.25);
        EXPECT_EQ(gap->text(), "0.25");
    }
    QLocale::setDefault(before);
}
