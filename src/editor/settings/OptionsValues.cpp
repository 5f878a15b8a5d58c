/*
 * Carries settings into the options dialog and back, passing each number through its box's range
 * in both directions. The settings hold mostly floats and the boxes hold doubles, so the rounding
 * removes conversion noise on the way in and the limits keep stored values in range on the way
 * out. Accepting also brings the main window's pricking buttons into line.
 */
#include "editor/settings/OptionsValues.h"

#include <algorithm>
#include <cmath>

double TOptionsNumberRange::boxValue(double value) const
{
    // std::clamp would hand NaN back unchanged, and casting it to int for the trial count is
    // undefined, so NaN becomes the lower limit.
    if (std::isnan(value))
        return min;
    const double scale = std::pow(10.0, decimals);
    // Rounding comes first so that the limits have the last word: with three decimals and a
    // minimum of 0.001, 0.0004 rounds to 0 and is then raised to 0.001. A float 0.1 arrives as
    // about 0.10000000149 and leaves as 0.1. The step is not applied, so a trial count of 51 stays
    // 51.
    return std::clamp(std::round(value * scale) / scale, min, max);
}

TOptionsDialogValues optionsToDialogValues(const TKV_Options& options)
{
    using namespace optionsranges;
    TOptionsDialogValues values;
    values.rbAutoPitchFixed = options.FIsFixedPitchDefault;
    values.rbAutoPitchAuto = !options.FIsFixedPitchDefault;
    values.chkForceFitLastPrick = options.FForceFitLastPrick;
    values.nbOP_AutoPitchPrecision = nbOP_AutoPitchPrecision.boxValue(options.FAutoPitchPrecision);
    values.nbOP_AutoPitchSteps = nbOP_AutoPitchSteps.boxValue(options.FAutoPitchSteps);
    values.nbOP_AutoPitchGapAllowance =
        nbOP_AutoPitchGapAllowance.boxValue(options.FAutoPitchStopGap);
    values.chkUseAutoSave = options.FUseAutoSave;
    values.chkIncrementalSelection = options.FIncrementalSelectionMode;
    values.chkMentoriWithoutCtrl = options.FMentoriWithoutCtrl;
    values.nbPrintCalibrationX = nbPrintCalibration.boxValue(options.FPrintCalibration.x);
    values.nbPrintCalibrationY = nbPrintCalibration.boxValue(options.FPrintCalibration.y);
    values.nbBoxStitchDistance = nbBoxStitchDistance.boxValue(options.FBoxStitchDistance);
    values.chkOP_ReverseZoomDirection = options.FReverseMouseWheelZoomDirection;
    values.chkOP_ReverseKeyboardPanDirection = options.FReverseCursorKeyGridAreaMove;
    return values;
}

void acceptOptionsDialog(const TOptionsDialogValues& values, TKV_Options& options,
                         TSettingsControls& controls)
{
    using namespace optionsranges;
    options.FIsFixedPitchDefault = !values.rbAutoPitchAuto;
    options.FForceFitLastPrick = values.chkForceFitLastPrick;
    options.FAutoPitchPrecision =
        float(nbOP_AutoPitchPrecision.boxValue(values.nbOP_AutoPitchPrecision));
    // The box shows no decimals, so its value is already whole.
    options.FAutoPitchSteps = int(nbOP_AutoPitchSteps.boxValue(values.nbOP_AutoPitchSteps));
    options.FAutoPitchStopGap =
        float(nbOP_AutoPitchGapAllowance.boxValue(values.nbOP_AutoPitchGapAllowance));
    options.FUseAutoSave = values.chkUseAutoSave;
    options.FIncrementalSelectionMode = values.chkIncrementalSelection;
    options.FMentoriWithoutCtrl = values.chkMentoriWithoutCtrl;
    options.FPrintCalibration = {float(nbPrintCalibration.boxValue(values.nbPrintCalibrationX)),
                                 float(nbPrintCalibration.boxValue(values.nbPrintCalibrationY))};
    options.FBoxStitchDistance = float(nbBoxStitchDistance.boxValue(values.nbBoxStitchDistance));
    options.FReverseMouseWheelZoomDirection = values.chkOP_ReverseZoomDirection;
    options.FReverseCursorKeyGridAreaMove = values.chkOP_ReverseKeyboardPanDirection;

    // Derived from the setting just stored and not from the dialog's two buttons, so exactly one
    // of the pair is set.
    controls.rbFixedPitch = options.FIsFixedPitchDefault;
    controls.rbAutoPitchAdjust = !options.FIsFixedPitchDefault;
}
